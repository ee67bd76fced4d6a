// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/owner_lock.hpp"

#include "base/platform_lock.hpp"
#include "recovery/recovery.hpp"

namespace kavra::recovery {
namespace fs = std::filesystem;

// Ties recovery copies to the lock of the editor that wrote them. owner_of splits a copy's name at
// its first dash, so "ab12-77-cd" before the suffix gives "77-cd", dashes included. try_take locks
// the owner's file, and the destructor uses owner_of to see whether that file is still needed.
std::optional<std::string> owner_of(const fs::path& copy_file) {
    const std::string name = copy_file.filename().string();
    const std::string_view suffix = SUFFIX;
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return std::nullopt;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const std::size_t dash = stem.find('-');
    if (dash == std::string::npos || dash + 1 == stem.size()) return std::nullopt;
    return stem.substr(dash + 1);
}

std::unique_ptr<OwnerLock> OwnerLock::try_take(const fs::path& folder, const std::string& owner) {
    const fs::path file = folder / (owner + LOCK_SUFFIX);
    std::unique_ptr<FileLock> lock = FileLock::try_lock(file);
    if (!lock) return nullptr;
    return std::unique_ptr<OwnerLock>(new OwnerLock(folder, owner, file, std::move(lock)));
}

OwnerLock::OwnerLock(fs::path folder, std::string owner, fs::path file, std::unique_ptr<FileLock> lock)
    : folder_(std::move(folder)), owner_(std::move(owner)), file_(std::move(file)), lock_(std::move(lock)) {}

OwnerLock::~OwnerLock() {
    // Removed while still held, so no one can take it between the look and the removal.
    bool copies_left = false;
    // A listing that fails, at the start or midway, proves nothing about remaining copies, so the
    // lock file then stays and only the lock is released.
    std::error_code error;
    fs::directory_iterator it(folder_, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        if (owner_of(it->path()) == owner_) copies_left = true;
    if (!error && !copies_left) lock_->remove_file();
}

}  // namespace kavra::recovery
