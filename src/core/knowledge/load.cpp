// SPDX-License-Identifier: GPL-3.0-or-later
// The one knowledge record of the process: from the port's tree when the
// editor runs inside one, from the snapshot otherwise.
#include "knowledge/repo.hpp"
#include "knowledge/repo_testing.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/text.hpp"
#include "knowledge/port_constants.hpp"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>

namespace kavra::knowledge {

namespace {

// Builds the process's single knowledge record on first use and serves lookups from it. load()
// asks build_record, which tries gather on the port's tree and falls back to read_snapshot, where
// the JSON is checked before use. The finished record is published through an atomic pointer, so
// later calls take no lock. bake writes the result of gather to a file in the form read_snapshot
// reads back.
struct Cache {
    // Held while a record is built and while built is changed; the atomic pointer alone serves
    // readers once a record exists.
    std::mutex mutex;
    // Null means that no record is current, and the next load() builds one.
    std::atomic<const Json*> record{nullptr};
    // Every record ever built stays alive for the process, so references
    // handed out before a test reset never dangle.
    std::vector<std::unique_ptr<const Json>> built;
};

Cache& cache() {
    static Cache c;
    return c;
}

bool has_text(const Json& record, const char* key) {
    const Json* value = member(record, key);
    return value && value->is_string();
}

// A JSON integer that an int holds.
bool has_int(const Json& record, const char* key) {
    const auto n = whole_member(record, key);
    return n && *n >= INT_MIN && *n <= INT_MAX;
}

// An empty slot list passes; a single slot lacking an int depth, width or role rejects the whole
// formation.
bool usable_formation(const Json& formation) {
    const Json* slots = member(formation, "slots");
    if (!has_text(formation, "name") || !has_text(formation, "blurb") || !has_text(formation, "label") || !slots ||
        !slots->is_array())
        return false;
    for (const Json& slot : *slots)
        if (!has_int(slot, "depth") || !has_int(slot, "width") || !has_int(slot, "role")) return false;
    return true;
}

bool usable_stock_stadium(const Json& stadium) {
    return has_int(stadium, "id") && has_text(stadium, "name") && has_int(stadium, "length") &&
           has_int(stadium, "width");
}

// The snapshot's tables in the shapes every caller relies on; the cartridge
// member is left to the cartridge reader, which judges it itself.
Json read_snapshot() {
    const std::filesystem::path path = snapshot_path();
    auto refuse = [&](const std::string& why) { throw Error(path.string() + " is not a knowledge snapshot: " + why); };
    const std::string text = read_bounded_text(path, read_limit::SNAPSHOT);
    // Depth is judged on the raw text, before parse_json sees it.
    if (nesting_beyond(text)) refuse(format("nested more than %zu levels deep", MAX_JSON_NESTING));
    Json record = parse_json(text);
    // The checks below index these keys directly, so each must be known to exist as an array
    // first.
    for (const char* key : {"formations", "team_names", "stock_stadiums"}) {
        const Json* value = member(record, key);
        if (!value || !value->is_array()) refuse(std::string("no ") + key);
    }
    // The index in the message counts from zero: a bad first entry is reported as "formation 0 is
    // malformed".
    const auto check = [&](const char* key, const char* what, bool (*usable)(const Json&)) {
        std::size_t index = 0;
        for (const Json& entry : record[key]) {
            if (!usable(entry)) refuse(format("%s %zu is malformed", what, index));
            ++index;
        }
    };
    check("formations", "formation", usable_formation);
    check("team_names", "team name", [](const Json& name) { return name.is_string(); });
    check("stock_stadiums", "stock stadium", usable_stock_stadium);
    return record;
}

Json build_record() {
    // The lookup of the root stands outside the try block, so an exception from it reaches the
    // caller instead of leading to the snapshot.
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

// Double-checked locking: the acquire load pairs with the release store, so a thread that sees the
// pointer also sees the finished record.
const Json& load() {
    Cache& c = cache();
    if (const Json* record = c.record.load(std::memory_order_acquire)) return *record;
    std::lock_guard lock(c.mutex);
    // Another thread may have built the record while this one waited. Relaxed order is enough
    // because the mutex already orders the two.
    if (const Json* record = c.record.load(std::memory_order_relaxed)) return *record;
    // Runs under a non-recursive mutex, so nothing called from build_record may call load(). If it
    // throws, the pointer stays null and the next call tries again.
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

// The "formations" key is present whichever way the record was made: gather sets it and
// read_snapshot refuses a file without it.
std::vector<std::string> formation_names() {
    std::vector<std::string> names;
    for (const Json& record : load()["formations"]) {
        const Json* name = member(record, "name");
        if (name && name->is_string()) names.push_back(name->get<std::string>());
    }
    return names;
}

// Compares names exactly and returns the first match, or null. The pointer stays valid for the
// life of the process, since built keeps the records.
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
    record["cartridge"] = knowledge::layout_to_json(knowledge::_parse_c(root));
    return record;
}

// gather runs to its end before anything is written, so a parse error leaves an existing snapshot
// as it was.
Json bake(const std::filesystem::path& root, const std::optional<std::filesystem::path>& out) {
    Json record = gather(root);
    write_file_atomic(out.value_or(snapshot_path()), dump_json(record, 1, true));
    return record;
}

}  // namespace kavra::knowledge
