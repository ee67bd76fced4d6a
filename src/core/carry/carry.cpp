// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying entries between packs, with the files they name.
#include "carry/carry.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"
#include "knowledge/constants.hpp"
#include "pack/model.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace kavra::carry {

namespace {

bool is_added_team(const Json& team) { return team.is_object() && truthy_member(team, "new_team"); }

// `path` is `root` or lies below it (both absolute and normal).
bool lies_within(const fs::path& path, const fs::path& root) {
    const fs::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// The pack folder as the asset resolver sees it: absolute, links followed.
fs::path real_folder(const fs::path& folder) {
    std::error_code ec;
    fs::path real = fs::canonical(fs::absolute(folder), ec);
    if (ec || !fs::is_directory(real)) throw Error(folder.string() + ": the pack's folder cannot be found");
    return real;
}

// The name a pack gives a file, as a relative path without "." or "..".
fs::path relative_name(const std::string& name) { return fs::path(name).lexically_normal(); }

// The n-th name to try for `name` in the target: the name itself, then
// "<stem>-<n>" before its extension (a folder has none).
fs::path candidate(const fs::path& name, int n, bool folder) {
    if (n == 1) return name;
    const std::string stem = folder ? name.filename().string() : name.stem().string();
    const std::string extension = folder ? std::string() : name.extension().string();
    return name.parent_path() / (stem + "-" + std::to_string(n) + extension);
}

bool exists_as_anything(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Where one carry writes: the target folder, and what was made there so far.
// Unless kept, what it made is removed again when it goes.
class TargetFolder {
public:
    explicit TargetFolder(const fs::path& folder) : root_(real_folder(folder)) {}
    ~TargetFolder() {
        if (!kept_) remove_created(created_);
    }
    TargetFolder(const TargetFolder&) = delete;
    TargetFolder& operator=(const TargetFolder&) = delete;

    const fs::path& root() const { return root_; }
    std::vector<fs::path> keep() {
        kept_ = true;
        return created_;
    }
    void made(const fs::path& path) { created_.push_back(path); }

    // Whether the file the target pack names `name` holds `bytes`; a name
    // that leaves the pack or names no file does not.
    bool holds(const fs::path& name, const std::string& bytes, const ReadLimit& limit) const {
        try {
            const fs::path path = profile::resolve_asset(root_, Json(name.generic_string()));
            return read_bounded(path, limit) == bytes;
        } catch (const Error&) {
            return false;
        }
    }

    // Creates the folders of `relative` that are missing. A folder on the way
    // that leads out of the pack is refused.
    fs::path make_folders(const fs::path& relative) {
        fs::path at = root_;
        for (const fs::path& part : relative) {
            at /= part;
            std::error_code ec;
            if (exists_as_anything(at)) {
                const fs::path real = fs::canonical(at, ec);
                if (ec || !fs::is_directory(real) || !(real == root_ || lies_within(real, root_)))
                    throw Error(at.string() + ": not a folder inside the pack's folder");
                continue;
            }
            fs::create_directory(at, ec);
            if (ec) throw Error(at.string() + ": " + ec.message());
            made(at);
        }
        return at;
    }

private:
    fs::path root_;
    std::vector<fs::path> created_;
    bool kept_ = false;
};

// Where a file or folder named by the source pack lies.
fs::path source_file(const Json& name, const std::optional<fs::path>& source_folder, const std::string& what) {
    if (!source_folder) throw Error(what + " lies beside a pack that was never saved, so it cannot be copied");
    try {
        return profile::resolve_asset(*source_folder, name);
    } catch (const Error& e) {
        throw Error(what + ": " + e.what());
    }
}

// Copies a team's picture: the name it has in the target.
std::string carry_picture(const Json& name, const std::optional<fs::path>& source_folder, TargetFolder& target,
                          const std::string& what) {
    const std::string bytes = read_bounded(source_file(name, source_folder, what), read_limit::PICTURE);
    const fs::path wanted = relative_name(name.get<std::string>());
    for (int n = 1;; ++n) {
        const fs::path name_there = candidate(wanted, n, false);
        if (target.holds(name_there, bytes, read_limit::PICTURE)) return name_there.generic_string();
        if (exists_as_anything(target.root() / name_there)) continue;
        const fs::path folder = target.make_folders(name_there.parent_path());
        write_file_atomic(folder / name_there.filename(), bytes);
        target.made(folder / name_there.filename());
        return name_there.generic_string();
    }
}

// The files of an artwork folder: the manifest and the files it names, by
// their names relative to the folder, with their bytes.
using FolderFiles = std::map<fs::path, std::string>;

FolderFiles artwork_files(const fs::path& manifest_path, const fs::path& manifest_name) {
    const Json manifest = profile::read_manifest(manifest_path);
    const profile::CompiledAssets compiled = profile::compile_manifest(manifest, manifest_path.parent_path());
    if (!compiled.diagnostics.empty())
        throw Error("Fix the stadium's artwork errors before copying it to another pack");
    FolderFiles files;
    files[manifest_name] = read_bounded(manifest_path, read_limit::MANIFEST);
    for (const fs::path& name : compiled.named_files) {
        if (name.empty() || name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end())
            throw Error(name.string() + ": Asset must stay inside the pack directory");
        files[name.lexically_normal()] = read_bounded(manifest_path.parent_path() / name, read_limit::ARTWORK_FILE);
    }
    return files;
}

bool folder_holds(const TargetFolder& target, const fs::path& folder, const FolderFiles& files) {
    return std::all_of(files.begin(), files.end(), [&](const auto& file) {
        return target.holds(folder / file.first, file.second, read_limit::ARTWORK_FILE);
    });
}

// Copies a stadium's artwork folder: the manifest's name in the target.
std::string carry_artwork(const Json& name, const std::optional<fs::path>& source_folder, TargetFolder& target,
                          int stadium_id) {
    const fs::path manifest_path = source_file(name, source_folder, "The stadium's artwork " + literal(name));
    const fs::path written = relative_name(name.get<std::string>());
    // The manifest keeps the name the pack gives it (a link is copied as the
    // file it leads to).
    const fs::path manifest_name = written.filename();
    const FolderFiles files = artwork_files(manifest_path, manifest_name);
    // A manifest at the top of its pack's folder gets a folder of its own.
    const fs::path wanted =
        written.has_parent_path() ? written.parent_path() : fs::path("stadium-" + std::to_string(stadium_id) + "-art");
    for (int n = 1;; ++n) {
        const fs::path folder = candidate(wanted, n, true);
        if (folder_holds(target, folder, files)) return (folder / manifest_name).generic_string();
        if (exists_as_anything(target.root() / folder)) continue;
        const fs::path parent = target.make_folders(folder.parent_path());
        StagingGuard staging(make_unique_dir(parent, ".studio-art-"));
        std::set<fs::path> folders;
        for (const auto& [file, bytes] : files) {
            for (fs::path up = file.parent_path(); !up.empty(); up = up.parent_path()) folders.insert(up);
            std::error_code ec;
            fs::create_directories(staging.path() / file.parent_path(), ec);
            if (ec) throw Error((staging.path() / file.parent_path()).string() + ": " + ec.message());
            write_file_atomic(staging.path() / file, bytes);
        }
        const fs::path published = parent / folder.filename();
        publish_dir(staging.path(), published);
        staging.release();
        target.made(published);
        for (const fs::path& inner : folders) target.made(published / inner);  // shorter names first
        for (const auto& file : files) target.made(published / file.first);
        return (folder / manifest_name).generic_string();
    }
}

// The members of an entry that name files, carried; the entry is changed.
template <typename Carry>
void carry_named(Json& entry, const char* key, Carry&& carry) {
    Json* name = member(entry, key);
    if (name && name->is_string() && !name->get_ref<const std::string&>().empty()) *name = carry(*name);
}

// Refuses a target whose list `key` holds something other than a list; the
// list itself is made only once the entry joins it.
void require_list(const Json& pack, const char* key) {
    if (!pack.is_object()) throw Error("The target is not a pack");
    const Json* list = member(pack, key);
    if (list && truthy(*list) && !list->is_array()) throw Error(pack::not_a_list(key));
}

// Opens the folder files are copied to, when the entry names files.
void open_target(std::optional<TargetFolder>& folder, const std::optional<fs::path>& target_folder, bool names_files) {
    if (!names_files) return;
    if (!target_folder) throw Error("Save the pack before bringing in entries that name files");
    folder.emplace(*target_folder);
}

bool names_file(const Json& entry, const char* key) {
    const Json* name = member(entry, key);
    return name && name->is_string() && !name->get_ref<const std::string&>().empty();
}

}  // namespace

bool has_free_added_slot(const Json& pack) {
    const Json* teams = member(pack, "teams");
    if (!teams || !teams->is_array()) return true;
    const auto added = std::count_if(teams->begin(), teams->end(), is_added_team);
    return added < knowledge::ADDED_SLOTS;
}

Carried carry_team(const Json& team, const std::optional<fs::path>& source_folder, Json& target,
                   const std::optional<fs::path>& target_folder, std::optional<int> replace_team_id) {
    if (!team.is_object()) throw Error("Only a team entry can be copied to another pack");
    // Where the team goes is settled before any file is copied.
    require_list(target, "teams");
    const bool added = has_free_added_slot(target);
    std::optional<std::size_t> replaced;
    if (!added) {
        const int slots = knowledge::STOCK_TEAMS + knowledge::ADDED_SLOTS;
        if (!replace_team_id)
            throw Error(format("All %d added team slots are taken; choose a team for it to replace",
                               knowledge::ADDED_SLOTS));
        if (*replace_team_id < 0 || *replace_team_id >= slots)
            throw Error(format("Team %d does not exist; the team slots are 0 to %d", *replace_team_id, slots - 1));
        if (*replace_team_id >= knowledge::STOCK_TEAMS && truthy_member(team, "players"))
            throw Error(format("Team %d is an all-star side, which picks its players from its group; choose a team "
                               "from 0 to %d",
                               *replace_team_id, knowledge::STOCK_TEAMS - 1));
        if (const Json* teams = member(target, "teams"); teams && teams->is_array())
            for (std::size_t i = 0; i < teams->size(); ++i) {
                const Json& entry = (*teams)[i];
                const Json* id = member(entry, "team_id");
                if (!is_added_team(entry) && id && is_whole(*id) && id->get<long long>() == *replace_team_id) {
                    replaced = i;
                    break;
                }
            }
    }

    Json copy = team;
    std::optional<TargetFolder> folder;
    open_target(folder, target_folder, names_file(team, "photo") || names_file(team, "flag"));
    carry_named(copy, "photo", [&](const Json& name) {
        return carry_picture(name, source_folder, *folder, "The team's photo " + literal(name));
    });
    carry_named(copy, "flag", [&](const Json& name) {
        return carry_picture(name, source_folder, *folder, "The team's flag " + literal(name));
    });
    if (added) {
        copy.erase("team_id");
        copy["new_team"] = true;
    } else {
        copy.erase("new_team");
        copy["team_id"] = *replace_team_id;
    }

    Json& teams = *pack::list_to_extend(target, "teams");
    Carried carried;
    if (replaced) {
        teams[*replaced] = std::move(copy);
        carried.position = *replaced;
    } else {
        teams.push_back(std::move(copy));
        carried.position = teams.size() - 1;
    }
    if (folder) carried.created = folder->keep();
    return carried;
}

Carried carry_stadium(const Json& stadium, const std::optional<fs::path>& source_folder, Json& target,
                      const std::optional<fs::path>& target_folder) {
    if (!stadium.is_object()) throw Error("Only a stadium entry can be copied to another pack");
    require_list(target, "stadiums");
    const int id = pack::free_stadium_id(target);

    Json copy = stadium;
    Json* profile = member(copy, "stadium_profile");
    const bool has_artwork = profile && profile->is_object() && names_file(*profile, "artwork");
    std::optional<TargetFolder> folder;
    open_target(folder, target_folder, has_artwork);
    if (has_artwork)
        carry_named(*profile, "artwork",
                    [&](const Json& name) { return carry_artwork(name, source_folder, *folder, id); });
    copy["stadium_id"] = id;

    pack::raise_stadium_count(target, id + 1);
    Json& stadiums = *pack::list_to_extend(target, "stadiums");
    stadiums.push_back(std::move(copy));
    Carried carried;
    carried.position = stadiums.size() - 1;
    if (folder) carried.created = folder->keep();
    return carried;
}

Carried carry_player(const Json& player, Json& team, int slot) {
    if (!player.is_object()) throw Error("Only a player entry can be copied into a squad");
    if (!team.is_object()) throw Error("The target is not a team");
    if (slot < 0 || slot >= knowledge::SQUAD_SLOTS)
        throw Error(format("Slot %d is not a squad slot; the slots are 0 to %d", slot, knowledge::SQUAD_SLOTS - 1));
    Json* players = pack::list_to_extend(team, "players");
    if (!players) throw Error("The team's \"players\" is not a list, so no player can join it");
    while (players->size() < static_cast<std::size_t>(slot))
        players->push_back(pack::new_player(static_cast<int>(players->size())));
    if (players->size() == static_cast<std::size_t>(slot))
        players->push_back(player);
    else
        (*players)[static_cast<std::size_t>(slot)] = player;
    Carried carried;
    carried.position = static_cast<std::size_t>(slot);
    return carried;
}

void remove_created(const std::vector<fs::path>& created) noexcept {
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        std::error_code ec;
        fs::remove(*it, ec);  // a folder only when it is empty again
    }
}

}  // namespace kavra::carry
