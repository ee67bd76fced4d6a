// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/open_claim.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "base/fs.hpp"
#include "recovery/recovery.hpp"

#include <cerrno>
#include <charconv>
#include <sys/stat.h>
#include <unistd.h>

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
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

// Writes a small file of the folder, private to the user. A file taken away
// at once (a request its holder has already seen) was written all the same.
void write_private(const fs::path& file, const std::string& text) {
    write_file_atomic(file, text);
    if (::chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != ENOENT)
        throw Error(file.string() + ": cannot make it private");
}

}  // namespace

std::string open_owner(const fs::path& pack) { return "open-" + key_of(pack); }

OpenClaim::Result OpenClaim::try_claim(const fs::path& folder, const fs::path& pack) {
    if (!private_folder(folder)) return {};
    std::unique_ptr<OwnerLock> lock = OwnerLock::try_take(folder, open_owner(pack));
    if (!lock) {
        // Taken by another editor, or a lock file that is no plain file.
        struct stat named {};
        const fs::path lock_file = folder / (open_owner(pack) + LOCK_SUFFIX);
        const bool plain = ::lstat(lock_file.c_str(), &named) == 0 && S_ISREG(named.st_mode);
        return {plain ? Outcome::held_elsewhere : Outcome::unavailable, nullptr};
    }
    std::unique_ptr<OpenClaim> claim(new OpenClaim(folder, normal_path(pack), std::move(lock)));
    std::error_code error;
    fs::remove(ask_file(folder, pack), error);  // a request to an editor that has ended
    try {
        write_private(holder_file(folder, pack), std::to_string(::getpid()) + "\n");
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
    write_private(ask_file(folder, pack), std::to_string(::getpid()) + "\n");
}

}  // namespace kavra::recovery
