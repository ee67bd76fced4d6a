// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A complete artwork folder on disk for the benchmarks: two layer files, a
// palette, an upload filling every slot of layout 0 and 512 HD replacement
// pictures, with its manifest written as "stadium.json".
#include "base/json.hpp"

#include <filesystem>

namespace kavra::bench {

inline constexpr int BASE_LAYOUT = 0;
inline constexpr int HD_RECORDS = 512;

// Writes such a folder into `folder` (created if missing) with `hd_records`
// HD pictures, and returns its manifest.
Json write_artwork_folder(const std::filesystem::path& folder, int hd_records);

class ArtworkOnDisk {
public:
    ArtworkOnDisk();
    ~ArtworkOnDisk();
    ArtworkOnDisk(const ArtworkOnDisk&) = delete;
    ArtworkOnDisk& operator=(const ArtworkOnDisk&) = delete;

    const Json& manifest() const { return manifest_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path manifest_path() const { return folder_ / "stadium.json"; }

private:
    std::filesystem::path folder_;
    Json manifest_;
};

}  // namespace kavra::bench
