// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/disk_version.hpp"

#include "base/bounded_read.hpp"
#include "base/error.hpp"
#include "pack/model.hpp"

#include <string>

namespace kavra::pack {

namespace fs = std::filesystem;

namespace {

// How often a file that keeps changing under the reader is read again.
constexpr int READ_ATTEMPTS = 3;

}  // namespace

std::uint64_t content_hash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

LoadedPack load_with_version(const fs::path& path) {
    for (int attempt = 0; attempt < READ_ATTEMPTS; ++attempt) {
        const FileStamp before = stamp_of(path);
        // load judges the file as it reads it; these bytes only name the
        // version. A file they cannot be read for is known by its stamp.
        std::optional<std::string> bytes;
        try {
            bytes = read_bounded(path, read_limit::PACK);
        } catch (const Error&) {
        }
        Json pack = load(path);
        if (stamp_of(path) != before) continue;  // written meanwhile: what was read may be a mix
        if (!bytes) return {std::move(pack), {before, std::nullopt}, false};
        const bool had_comments = strip_comments(*bytes).size() != bytes->size();
        return {std::move(pack), {before, content_hash(*bytes)}, had_comments};
    }
    throw Error(path.string() + ": the file keeps changing while it is read; try again once it is written");
}

DiskVersion version_of(const fs::path& path) {
    for (int attempt = 0; attempt < READ_ATTEMPTS; ++attempt) {
        const FileStamp before = stamp_of(path);
        if (!before.exists) return {before, std::nullopt};
        std::string bytes;
        try {
            bytes = read_bounded(path, read_limit::PACK);
        } catch (const Error&) {
            return {before, std::nullopt};  // there, but not to be read: its stamp alone names it
        }
        if (stamp_of(path) == before) return {before, content_hash(bytes)};
    }
    return {stamp_of(path), std::nullopt};
}

DiskVersion version_after_write(const fs::path& path, std::string_view written) {
    return {stamp_of(path), content_hash(written)};
}

DiskCheck check_disk(const DiskVersion& known) {
    const fs::path& path = known.stamp.path;
    const FileStamp now = stamp_of(path);
    if (!now.exists) return {known.exists() ? DiskChange::missing : DiskChange::same, {now, std::nullopt}};
    if (!known.exists()) return {DiskChange::changed, version_of(path)};
    if (now == known.stamp) return {DiskChange::same, known};
    DiskVersion current = version_of(path);
    // Without both hashes (a file that could not be read) only the stamp could tell.
    if (current.hash && known.hash && *current.hash == *known.hash && current.stamp.size == known.stamp.size)
        return {DiskChange::same, current};
    if (!current.stamp.exists) return {DiskChange::missing, current};
    return {DiskChange::changed, current};
}

}  // namespace kavra::pack
