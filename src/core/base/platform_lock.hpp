// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock a running program holds on a file, dropped by the system however the
// program ends: flock on POSIX, LockFileEx on Windows.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace kavra {

class FileLock {
public:
    // Takes the lock on `file` without waiting, creating the file (0600) when
    // missing. Nothing when another holds it, when the file is no plain file
    // (a link or pipe planted there is neither followed nor opened for long),
    // or when the name no longer leads to the locked file.
    static std::unique_ptr<FileLock> try_lock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Removes the file while the lock is still held, so no one takes it between.
    void remove_file();

private:
    FileLock(std::filesystem::path file, std::intptr_t handle) : file_(std::move(file)), handle_(handle) {}
    std::filesystem::path file_;
    std::intptr_t handle_;
};

}  // namespace kavra
