// The cartridge layout of this process.
#include "cartridge/cartridge.hpp"
#include "cartridge/cartridge_testing.hpp"

#include "knowledge/repo.hpp"

#include <memory>
#include <mutex>

namespace kavra::cartridge {

namespace {

struct Cache {
    std::mutex mutex;
    std::unique_ptr<const Layout> layout;
    // Layouts replaced by tests stay alive so references never dangle.
    std::vector<std::unique_ptr<const Layout>> retired;
};

Cache& cache() {
    static Cache c;
    return c;
}

Layout build_layout() {
    if (const auto root = repo::_repo_root()) {
        try {
            return _parse_c(*root);
        } catch (const std::exception&) {
            // An unreadable tree is passed over for the snapshot.
        }
    }
    const Json* object = member(repo::load(), "cartridge");
    if (!object || !object->is_object() || object->empty())
        throw NotACartridge("the cartridge layout is not available in this build");
    return layout_from_json(*object);
}

}  // namespace

const Layout& constants() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (!c.layout) c.layout = std::make_unique<const Layout>(build_layout());
    return *c.layout;
}

void _set_layout_for_tests(std::optional<Layout> layout) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (c.layout) c.retired.push_back(std::move(c.layout));
    if (layout) c.layout = std::make_unique<const Layout>(std::move(*layout));
}

}  // namespace kavra::cartridge
