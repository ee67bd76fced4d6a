// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_export/registry.hpp"

#include "base/error.hpp"
#include "base/platform_files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <system_error>

namespace kavra::pack_export {

namespace fs = std::filesystem;

// Keeps the list of files an export carries and writes them into its staging folder. add fixes
// each file's place, replace_content may set other content for that place, and write_into then
// goes through the list, taking the replacement where there is one and copying the source in
// blocks otherwise. Both kinds of write end in write_new, which reports failures against the
// export's destination, while a source that cannot be read is reported under its own path.
std::string Registry::add(const fs::path& file) {
    const fs::path resolved = fs::weakly_canonical(file);
    const fs::path relative = resolved.lexically_relative(root_);
    const auto first = relative.begin();
    // With root "/p/a", "/p/a/img/x" gives "img/x", "/p/b/x" gives "../b/x", and the root itself
    // gives ".". An empty result means no relative path exists, and it must be tested before
    // `first` is read.
    if (relative.empty() || relative.is_absolute() || *first == ".." || *first == ".")
        throw Error("An export dependency escapes the source pack");
    const std::string name = relative.generic_string();
    if (name == "mod.json") throw Error("A resource collides with the exported mod.json");
    const auto held = std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.first == name; });
    if (held == files_.end())
        files_.emplace_back(name, resolved);
    else if (held->second != resolved)
        throw Error("Export path collision: " + name);
    return name;
}

// Takes effect only for a place add has recorded, since write_into looks replacements up by the
// listed files; a second call for a place overwrites the first.
void Registry::replace_content(const std::string& relative, Json content) { replaced_[relative] = std::move(content); }

namespace {

// A write into the staging folder that failed with `error`: said of the
// export's destination, in words for a full disk.
[[noreturn]] void refuse_write(const fs::path& destination, const std::string& relative, const std::error_code& error) {
    // A number has the meaning of an errno only in these two categories; elsewhere it becomes 0 so
    // that it cannot match EDQUOT by chance.
    const int code = error.category() == std::generic_category() || error.category() == std::system_category()
                         ? error.value()
                         : 0;
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large || code == EDQUOT)
        throw Error("Not enough space to export to " + destination.string() + ": " + relative +
                    " does not fit (" + error.message() + ")");
    throw Error("Cannot export to " + destination.string() + ": " + relative + ": " + error.message());
}

// A new file of the staging folder (a folder the export owns until it is
// published; nobody reads it before), written from `fill` and synced.
void write_new(const fs::path& folder, const fs::path& destination, const std::string& relative,
               const std::function<std::error_code(OsFile& file)>& fill) {
    const fs::path target = folder / fs::path(relative);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) refuse_write(destination, relative, error);
    OsFile file = OsFile::create_new(target, 0666, error);
    if (error) refuse_write(destination, relative, error);
    error = fill(file);
    if (!error) error = file.sync();
    // The file is closed even after a failed write or sync, and a close error counts only if
    // nothing failed earlier, so the message gives the first cause.
    const std::error_code closed = file.close();
    if (!error) error = closed;
    if (error) refuse_write(destination, relative, error);
}

}  // namespace

void Registry::write_file(const fs::path& folder, const fs::path& destination, const std::string& relative,
                          std::string_view content) {
    write_new(folder, destination, relative, [content](OsFile& file) { return file.write_all(content); });
}

void Registry::write_into(const fs::path& folder, const fs::path& destination) const {
    for (const auto& [relative, source] : files_) {
        const auto replacement = replaced_.find(relative);
        if (replacement != replaced_.end()) {
            write_file(folder, destination, relative, dump_json(replacement->second, 2, false));
            continue;
        }
        std::error_code opened;
        OsFile from = OsFile::open_for_reading(source, opened);
        if (opened) throw Error(source.string() + ": cannot be read: " + opened.message());
        std::string read_error;
        write_new(folder, destination, relative, [&](OsFile& file) {
            std::array<char, 1 << 16> buffer{};
            while (true) {
                std::error_code error;
                const long long n = from.read(buffer.data(), buffer.size(), error);
                if (n < 0) {
                    // A read failure must not go back as a write error, or it would be blamed on
                    // the destination. It is kept aside, the fill ends as if done, and the check
                    // after write_new throws with the source's path.
                    read_error = error.message();
                    return std::error_code();
                }
                if (n == 0) return std::error_code();
                // Only the `n` bytes just read are passed on; the rest of the buffer may still
                // hold the block before.
                if (const std::error_code written =
                        file.write_all(std::string_view(buffer.data(), static_cast<std::size_t>(n))))
                    return written;
            }
        });
        if (!read_error.empty()) throw Error(source.string() + ": cannot be read: " + read_error);
    }
}

}  // namespace kavra::pack_export
