// The one knowledge record of the process: from the port's tree when the
// editor runs inside one, from the snapshot otherwise.
#include "knowledge/repo.hpp"
#include "knowledge/repo_testing.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "knowledge/port_constants.hpp"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace kavra::repo {

namespace {

struct Cache {
    std::mutex mutex;
    std::atomic<const Json*> record{nullptr};
    // Every record ever built stays alive for the process, so references
    // handed out before a test reset never dangle.
    std::vector<std::unique_ptr<const Json>> built;
};

Cache& cache() {
    static Cache c;
    return c;
}

Json read_snapshot() {
    const std::filesystem::path path = snapshot_path();
    Json record = parse_json(read_text_strict(path));
    for (const char* key : {"formations", "team_names", "stock_stadiums"}) {
        const Json* value = member(record, key);
        if (!value || !value->is_array()) throw Error(path.string() + " is not a knowledge snapshot: no " + key);
    }
    return record;
}

Json build_record() {
    if (const auto root = _repo_root()) {
        try {
            return gather(*root);
        } catch (const std::exception&) {
            // A tree that cannot be parsed is passed over for the snapshot.
        }
    }
    return read_snapshot();
}

}  // namespace

const Json& load() {
    Cache& c = cache();
    if (const Json* record = c.record.load(std::memory_order_acquire)) return *record;
    std::lock_guard lock(c.mutex);
    if (const Json* record = c.record.load(std::memory_order_relaxed)) return *record;
    auto record = std::make_unique<const Json>(build_record());
    c.record.store(record.get(), std::memory_order_release);
    c.built.push_back(std::move(record));
    return *c.built.back();
}

void _reset_cache_for_tests() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.record.store(nullptr, std::memory_order_release);
}

std::vector<std::string> formation_names() {
    std::vector<std::string> names;
    for (const Json& record : load()["formations"]) {
        const Json* name = member(record, "name");
        if (name && name->is_string()) names.push_back(name->get<std::string>());
    }
    return names;
}

const Json* formation(std::string_view name) {
    for (const Json& record : load()["formations"]) {
        const Json* value = member(record, "name");
        if (value && value->is_string() && value->get_ref<const std::string&>() == name) return &record;
    }
    return nullptr;
}

const Json& team_names() { return load()["team_names"]; }

Json gather(const std::filesystem::path& root) {
    Json record = Json::object();
    record["formations"] = parse_formations(root);
    record["team_names"] = parse_team_names(root);
    record["stock_stadiums"] = parse_stock_stadiums(root);
    record["cartridge"] = cartridge::layout_to_json(cartridge::_parse_c(root));
    return record;
}

Json bake(const std::filesystem::path& root, const std::optional<std::filesystem::path>& out) {
    Json record = gather(root);
    write_file_atomic(out.value_or(snapshot_path()), dump_json(record, 1, true));
    return record;
}

}  // namespace kavra::repo
