// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/open_claim.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "recovery/recovery.hpp"

#include "base/platform_files.hpp"
#include "base/platform_process.hpp"

#include <charconv>

namespace kavra::recovery {

namespace fs = std::filesystem;

namespace {

fs::path holder_file(const fs::path& folder, const fs::path& pack) {
    return folder / (open_owner(pack) + HOLDER_SUFFIX);
}

fs::path ask_file(const fs::path& folder, const fs::path& pack) { return folder / (open_owner(pack) + ASK_SUFFIX); }

// The folder as the recovery store keeps it: the user's alone.
bool private_folder(const fs::path& folder) {
    std::error_code error;
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), error);
    const std::error_code made = create_private_folder(folder);
    if (made && made != std::errc::file_exists) return false;
    const FileStatus status = file_status(folder, Links::follow);
    return status.kind == FileKind::directory && status.owned_by_user;
}

// Writes a small file of the folder, private to the user. A file taken away
// at once (a request its holder has already seen) was written all the same.
void write_private(const fs::path& file, const std::string& text) {
    write_file_atomic(file, text);
    if (const std::error_code error = make_private(file, false); error && error != std::errc::no_such_file_or_directory)
        throw Error(file.string() + ": cannot make it private");
}

}  // namespace

std::string open_owner(const fs::path& pack) { return "open-" + key_of(pack); }

OpenClaim::Result OpenClaim::try_claim(const fs::path& folder, const fs::path& pack) {
    if (!private_folder(folder)) return {};
    std::unique_ptr<OwnerLock> lock = OwnerLock::try_take(folder, open_owner(pack));
    if (!lock) {
        // Taken by another editor, or a lock file that is no plain file.
        const fs::path lock_file = folder / (open_owner(pack) + LOCK_SUFFIX);
        const bool plain = file_status(lock_file, Links::as_themselves).kind == FileKind::regular;
        return {plain ? Outcome::held_elsewhere : Outcome::unavailable, nullptr};
    }
    std::unique_ptr<OpenClaim> claim(new OpenClaim(folder, normal_path(pack), std::move(lock)));
    std::error_code error;
    fs::remove(ask_file(folder, pack), error);  // a request to an editor that has ended
    try {
        write_private(holder_file(folder, pack), std::to_string(process_id()) + "\n");
    } catch (const Error&) {
        // The lock alone still tells; only the process is not named.
    }
    return {Outcome::claimed, std::move(claim)};
}

OpenClaim::OpenClaim(fs::path folder, fs::path pack, std::unique_ptr<OwnerLock> lock)
    : folder_(std::move(folder)), pack_(std::move(pack)), lock_(std::move(lock)) {}

OpenClaim::~OpenClaim() {
    std::error_code error;
    fs::remove(holder_file(folder_, pack_), error);
    fs::remove(ask_file(folder_, pack_), error);
    lock_.reset();
}

bool OpenClaim::take_request() {
    std::error_code error;
    return fs::remove(ask_file(folder_, pack_), error);
}

std::optional<long long> claim_holder(const fs::path& folder, const fs::path& pack) {
    std::string text;
    try {
        text = read_bounded(holder_file(folder, pack), read_limit::TEXT);
    } catch (const Error&) {
        return std::nullopt;
    }
    long long pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (error != std::errc() || pid <= 0 || (end != text.data() + text.size() && *end != '\n')) return std::nullopt;
    return pid;
}

void ask_holder_forward(const fs::path& folder, const fs::path& pack) {
    write_private(ask_file(folder, pack), std::to_string(process_id()) + "\n");
}

}  // namespace kavra::recovery
