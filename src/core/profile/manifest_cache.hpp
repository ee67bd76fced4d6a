// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the last compilation of an artwork manifest while none of the files it
// read has changed, so that views which re-validate on every pointer motion do
// not decode the same folder again and again.
//
// A kept result is used only when every file and folder it came from still
// has the same identity, size and change time (ctime, which no program can set
// back). A file changed within the file system's timestamp granularity of the
// moment it was looked at could keep its stamp, so results whose files
// changed less than `margin` before they were stamped are never kept: the
// next request compiles afresh. Results with diagnostics, and folders reached
// through links, are never kept either. POSIX only; elsewhere it always
// compiles.
#include "base/file_stamp.hpp"
#include "base/json.hpp"
#include "profile/stadium_assets.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace kavra::profile {

struct ManifestResult {
    Json manifest;
    CompiledAssets compiled;
};

class ManifestCache {
public:
    explicit ManifestCache(std::chrono::nanoseconds margin = std::chrono::seconds(2)) : margin_(margin) {}

    // A narrower or wider margin for the results kept from now on, for an
    // owner that knows its file system's time stamps (or a test that must not
    // wait two seconds). Whatever is kept already stays.
    void set_margin(std::chrono::nanoseconds margin) { margin_ = margin; }

    // read_manifest of `manifest_path` (resolved, links followed) and
    // compile_manifest with its folder; throws as read_manifest does.
    std::shared_ptr<const ManifestResult> compile(const std::filesystem::path& manifest_path);

    // How many requests the kept result answered.
    std::size_t hits() const { return hits_; }

private:
    void keep(const std::filesystem::path& manifest_path, std::shared_ptr<const ManifestResult> result,
              std::int64_t looked_at);
    bool unchanged() const;

    std::chrono::nanoseconds margin_;
    std::filesystem::path kept_path_;
    std::shared_ptr<const ManifestResult> kept_;
    std::vector<FileStamp> stamps_;
    std::size_t hits_ = 0;
};

}  // namespace kavra::profile
