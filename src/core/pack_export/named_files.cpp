// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/named_files.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"

#include <algorithm>
#include <set>

namespace kavra::pack_export {

namespace fs = std::filesystem;

namespace {

// The most one carried file may hold: a team picture's limit, the largest of them.
constexpr const ReadLimit& CARRIED = read_limit::PICTURE;

// Lists the files a pack names, then plans and performs copying them to another folder. Walk
// gathers them: for_each_reference feeds it pictures and artwork, and a reference that fails with
// Error becomes a LeftOut entry instead of ending the walk. Unlike the export, it keeps the names
// the pack uses, only normalized, so the pack needs no rewriting. plan_carry sorts the files
// without writing; carry_files then writes whichever list it is given.
class Walk {
public:
    explicit Walk(fs::path folder) : folder_(std::move(folder)) {}

    void picture(const Json& team, const char* key, std::size_t index) {
        const std::string where = "teams[" + std::to_string(index) + "]." + key;
        try {
            // Both arguments are worked out before add runs, so a name that cannot be resolved
            // leaves no entry in the file list.
            add(fs::path(plain(team[key])).lexically_normal().generic_string(),
                profile::resolve_asset(folder_, team[key]));
        } catch (const Error& e) {
            left_out(where, team[key], e.what());
        }
    }

    void artwork(const Json& profile, std::size_t index) {
        const std::string where = "stadiums[" + std::to_string(index) + "].stadium_profile.artwork";
        const Json& name = profile["artwork"];
        fs::path manifest_file;
        Json manifest;
        try {
            manifest_file = profile::resolve_asset(folder_, name);
            manifest = profile::read_manifest(manifest_file);
        } catch (const Error& e) {
            left_out(where, name, e.what());
            // Without a readable manifest the files below it are unknown, so the one entry stands
            // for the whole artwork.
            return;
        }
        const fs::path place = fs::path(plain(name)).lexically_normal();
        // Added before compiling, so the manifest comes along even when some of the files it names
        // do not.
        add(place.generic_string(), manifest_file);
        // The files the manifest names lie in its folder, under the names it gives.
        const profile::CompiledAssets compiled = profile::compile_manifest(manifest, manifest_file.parent_path());
        for (const fs::path& named : compiled.named_files) {
            try {
                // Names in a manifest count from its own folder: "tiles/a" in the manifest "art/m"
                // gets the place "art/tiles/a".
                add((place.parent_path() / named).lexically_normal().generic_string(),
                    profile::resolve_asset(manifest_file.parent_path(), Json(named.generic_string())));
            } catch (const Error& e) {
                left_out(where, Json(named.generic_string()), e.what());
            }
        }
        // Files it names but could not read stay behind; its first finding says why.
        if (!compiled.diagnostics.empty())
            out.left_out.push_back({where, plain(name), compiled.diagnostics.front().message()});
    }

    NamedFiles out;

private:
    void add(std::string relative, const fs::path& source) {
        // The first source to claim a place keeps it; a picture shared by two teams is listed
        // once.
        if (!places_.insert(relative).second) return;
        out.files.push_back({std::move(relative), source});
    }
    void left_out(const std::string& where, const Json& name, const std::string& reason) {
        out.left_out.push_back({where, name.is_string() ? plain(name) : dump_json_line(name), reason});
    }

    fs::path folder_;
    std::set<std::string> places_;
};

// Tries the cheap tests first: the very same file, then the sizes, and only then the contents. A
// size that cannot be read comes back as the largest value, so one failure makes the sizes differ,
// and two failures are caught by `error`.
bool same_bytes(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    if (fs::file_size(a, error) != fs::file_size(b, error) || error) return false;
    try {
        return read_bounded(a, CARRIED) == read_bounded(b, CARRIED);
    } catch (const Error&) {
        return false;  // one of them cannot be read: never taken for the other
    }
}

}  // namespace

NamedFiles named_files(const Json& pack, const fs::path& folder) {
    Walk walk(folder);
    for_each_reference(
        pack, [&](const Json& team, const char* key, std::size_t i) { walk.picture(team, key, i); },
        [&](const Json& profile, std::size_t i) { walk.artwork(profile, i); });
    // A member is not moved implicitly on return; without std::move both lists would be copied.
    return std::move(walk.out);
}

CarryPlan plan_carry(const std::vector<NamedFile>& files, const fs::path& destination) {
    CarryPlan plan;
    for (const NamedFile& file : files) {
        const fs::path target = destination / fs::path(file.relative);
        std::error_code error;
        // The link itself is looked at, so a dangling link counts as taken and ends up among the
        // clashes rather than the copies.
        const fs::file_status status = fs::symlink_status(target, error);
        if (!fs::exists(status))
            plan.copy.push_back(file);
        else if (fs::is_regular_file(fs::status(target, error)) && same_bytes(file.source, target))
            plan.same.push_back(file);
        else
            plan.clashes.push_back(file);
    }
    return plan;
}

// Does not look at what a target holds, so the caller must settle clashes first. The first failure
// throws, and files written before it stay in place.
std::size_t carry_files(const std::vector<NamedFile>& files, const fs::path& destination) {
    std::size_t written = 0;
    for (const NamedFile& file : files) {
        const fs::path target = destination / fs::path(file.relative);
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error) throw Error(target.parent_path().string() + ": " + error.message());
        // The source is read whole before the writer is called, so a failed read leaves the target
        // untouched.
        write_file_atomic(target, read_bounded(file.source, CARRIED));
        ++written;
    }
    return written;
}

}  // namespace kavra::pack_export
