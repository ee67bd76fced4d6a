#include "base/fs.hpp"

#include "base/error.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace kavra {

std::string random_hex(int digits) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < digits; ++i) out += hex[rng() & 15];
    return out;
}

std::filesystem::path make_unique_dir(const std::filesystem::path& parent, const std::string& prefix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = parent / (prefix + random_hex(8));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
        if (ec) throw Error(candidate.string() + ": " + ec.message());
    }
    throw Error(parent.string() + ": could not create a unique folder");
}

void remove_tree_quietly(const std::filesystem::path& path) noexcept {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void publish_dir(const std::filesystem::path& staging, const std::filesystem::path& destination) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(destination, ec)))
        throw Error(destination.string() + ": already exists");
    // rename(2) over an empty folder would succeed; the check above keeps
    // publication from replacing anything.
    if (std::rename(staging.c_str(), destination.c_str()) != 0)
        throw Error(destination.string() + ": " + std::strerror(errno));
}

}  // namespace kavra
