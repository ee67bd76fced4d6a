// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/test_root.hpp"

#include "base/error.hpp"
#include "base/platform_files.hpp"

#include <cstdlib>
#include <string>

namespace kavra::launch {
namespace fs = std::filesystem;

// Chooses and guards the folder under which test runs are staged. The user's runtime folder is
// preferred, with the temporary folder as the fallback. The root is either created private or, if
// it already exists, accepted only after its kind, owner and write access are checked. Within a
// run directory, modes are then narrowed to the owner alone.
fs::path user_test_root() {
    if (const fs::path runtime = user_runtime_folder(); !runtime.empty()) return runtime / "kavra-studio-tests";
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) {
        // The folder the environment names (as the library looks for it) is missing or no folder.
        std::string named = "/tmp";
        for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
            if (const char* value = std::getenv(variable)) {
                named = value;
                break;
            }
        throw Error("The temporary folder " + named + " cannot be used: " + error.message());
    }
    // Users can share one temporary folder, so the tag keeps their roots apart.
    return temporary / ("kavra-studio-tests-" + user_tag());
}

void make_private_root(const fs::path& root) {
    const auto refuse = [&](const std::string& why) { throw Error("The test folder " + root.string() + " " + why); };
    std::error_code error;
    if (root.has_parent_path()) fs::create_directories(root.parent_path(), error);
    if (error) refuse("cannot be made: " + error.message());
    // Creating first and inspecting only a name already taken leaves no gap between a check and
    // the creation.
    const std::error_code made = create_private_folder(root);
    if (!made) return;
    if (made != std::errc::file_exists) {
        // A folder made but left open is refused like one that cannot be made.
        std::error_code ignored;
        if (fs::is_directory(fs::symlink_status(root, ignored))) refuse("cannot be made private: " + made.message());
        refuse("cannot be made: " + made.message());
    }
    const FileStatus status = file_status(root, Links::as_themselves);
    if (status.error) refuse("cannot be used: " + status.error.message());
    if (status.kind == FileKind::link) refuse("is a link; test runs are staged only in a folder of your own");
    if (status.kind != FileKind::directory) refuse("is not a folder");
    // An owner can change a folder's mode at will, so another user's folder is refused whatever
    // its mode is now.
    if (!status.owned_by_user) refuse("belongs to another user");
    if (status.writable_by_others) refuse("can be written by other users");
}

void make_private_tree(const fs::path& top) {
    const auto make_own = [](const fs::path& path) {
        const FileStatus status = file_status(path, Links::as_themselves);
        if (status.error) throw Error(path.string() + ": " + status.error.message());
        // A mode set through a link would land on its target, which may lie outside the tree.
        if (status.kind == FileKind::link) return;
        const bool folder = status.kind == FileKind::directory;
        // The mask keeps the permission bits plus setuid, setgid and sticky, so a folder with
        // 02700 is reset too.
        if ((status.mode & 07777) != (folder ? 0700u : 0600u))
            if (const std::error_code error = make_private(path, folder)) throw Error(path.string() + ": " + error.message());
    };
    make_own(top);
    std::error_code error;
    fs::recursive_directory_iterator it(top, fs::directory_options::none, error);
    // Each entry is handled before increment() descends into it, so a folder is already 0700 when
    // it is listed. Links to folders are not entered.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) make_own(it->path());
    if (error) throw Error(top.string() + ": " + error.message());
}

}  // namespace kavra::launch
