// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/owner_lock.hpp"

#include "recovery/recovery.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavra::recovery {
namespace fs = std::filesystem;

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
    // O_NONBLOCK and O_NOFOLLOW: a planted pipe or link never stalls or redirects the editor.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    // Locked; but if a releasing holder removed the file meanwhile, the lock is
    // on a file no one else will look at: the name must still be this file.
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<OwnerLock>(new OwnerLock(folder, owner, file, fd));
}

OwnerLock::OwnerLock(fs::path folder, std::string owner, fs::path file, int fd)
    : folder_(std::move(folder)), owner_(std::move(owner)), file_(std::move(file)), fd_(fd) {}

OwnerLock::~OwnerLock() {
    // Removed while still held, so no one can take it between the look and the removal.
    bool copies_left = false;
    std::error_code error;
    fs::directory_iterator it(folder_, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        if (owner_of(it->path()) == owner_) copies_left = true;
    if (!error && !copies_left) ::unlink(file_.c_str());
    ::close(fd_);
}

}  // namespace kavra::recovery
