// SPDX-License-Identifier: GPL-3.0-or-later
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
    std::unique_ptr<const knowledge::Layout> layout;
    // Layouts replaced by tests stay alive so references never dangle.
    std::vector<std::unique_ptr<const knowledge::Layout>> retired;
};

Cache& cache() {
    static Cache c;
    return c;
}

knowledge::Layout build_layout() {
    if (const auto root = knowledge::_repo_root()) {
        try {
            return knowledge::_parse_c(*root);
        } catch (const std::exception&) {
            // An unreadable tree is passed over for the snapshot.
        }
    }
    const Json* object = member(knowledge::load(), "cartridge");
    if (!object || !object->is_object() || object->empty())
        throw NotACartridge("the cartridge layout is not available in this build");
    return knowledge::layout_from_json(*object);
}

}  // namespace

const knowledge::Layout& constants() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (!c.layout) c.layout = std::make_unique<const knowledge::Layout>(build_layout());
    return *c.layout;
}

void _set_layout_for_tests(std::optional<knowledge::Layout> layout) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (c.layout) c.retired.push_back(std::move(c.layout));
    if (layout) c.layout = std::make_unique<const knowledge::Layout>(std::move(*layout));
}

}  // namespace kavra::cartridge
