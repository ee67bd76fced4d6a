// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small artwork folders built in a temporary directory: a valid baseline
// manifest with its layer files and palette, which each test then breaks.
#include "base/json.hpp"
#include "profile/stadium_assets.hpp"
#include "test_support.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kavra::test {

// (dotted path, message) of each diagnostic, in order.
using Findings = std::vector<std::pair<std::string, std::string>>;
Findings findings_of(const std::vector<Diagnostic>& diagnostics);

// `count` characters of 32 bytes whose bytes follow from `seed`.
std::string characters(int count, std::uint8_t seed = 1);
// A palette file of `banks` banks of 16 BGR555 words: index 0 of each bank
// zero, colour i of bank b = i + 32 * b.
std::string palette_bytes(int banks);
// A BMP file: headers of a BITMAPINFOHEADER picture, `height` rows (negative =
// top-down), `pixel_rows` rows of data actually written (default: all).
std::string bmp_bytes(int width, int height, int bits = 32, int compression = 0, int pixel_rows = -1);
// A little-endian 16-bit word.
std::string word_bytes(std::uint16_t word);

class ArtworkFolder {
public:
    explicit ArtworkFolder(int base_layout = 0);

    const std::filesystem::path& folder() const { return dir_.path(); }
    void write(const std::string& name, const std::string& bytes) const;
    // Adds a tile upload record with its character file "tiles/<index>.bin".
    Json& add_upload(int slot, int offset_tiles, int tile_count);
    profile::CompiledAssets compile() const;
    Findings findings() const;

    Json manifest;

private:
    TempDir dir_;
};

}  // namespace kavra::test
