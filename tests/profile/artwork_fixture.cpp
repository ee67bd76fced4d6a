// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork_fixture.hpp"

#include "base/report.hpp"
#include "profile/stadium_profile.hpp"

namespace kavra::test {


// Builds the byte strings and artwork folders that the profile tests feed to the compiler. An
// ArtworkFolder writes its layer and palette files to disk at once but keeps the manifest in
// memory, where a test may edit it before compile() passes it on together with the folder. A test
// that needs the manifest as a file has to write it out itself. Findings are the diagnostics
// reduced to pairs of path and message, so that whole lists can be compared.
Findings findings_of(const std::vector<Diagnostic>& diagnostics) {
    Findings out;
    for (const Diagnostic& d : diagnostics) out.emplace_back(dotted(d.path()), d.message());
    return out;
}

std::string characters(int count, std::uint8_t seed) {
    std::string out(static_cast<std::size_t>(count) * 32, '\0');
    // Wraps at 256: seed 1 gives 1, 8, 15 and so on, and the pattern repeats after 256 bytes,
    // which is eight characters.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(seed + i * 7);
    return out;
}

// Built from a list of two chars, so zero bytes are kept: 1 gives 01 00.
std::string word_bytes(std::uint16_t word) { return {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)}; }

std::string palette_bytes(int banks) {
    std::string out;
    for (int bank = 0; bank < banks; ++bank)
        for (int i = 0; i < 16; ++i) out += word_bytes(i == 0 ? 0 : static_cast<std::uint16_t>(i + 32 * bank));
    return out;
}

namespace {
std::string u32_bytes(std::uint32_t v) { return word_bytes(v & 0xFFFF) + word_bytes(v >> 16); }
}  // namespace

std::string bmp_bytes(int width, int height, int bits, int compression, int pixel_rows) {
    // The header keeps the asked height even when fewer rows are written, which is how a test gets
    // a truncated picture.
    const int rows = pixel_rows < 0 ? std::abs(height) : pixel_rows;
    const std::size_t data = static_cast<std::size_t>(width) * rows * (bits / 8);
    // The pixels start at 54, after a file header of 14 bytes and an information header of 40.
    std::string out = "BM" + u32_bytes(static_cast<std::uint32_t>(54 + data)) + u32_bytes(0) + u32_bytes(54);
    out += u32_bytes(40) + u32_bytes(static_cast<std::uint32_t>(width)) + u32_bytes(static_cast<std::uint32_t>(height));
    out += word_bytes(1) + word_bytes(static_cast<std::uint16_t>(bits)) + u32_bytes(static_cast<std::uint32_t>(compression));
    out += u32_bytes(static_cast<std::uint32_t>(data)) + u32_bytes(2835) + u32_bytes(2835) + u32_bytes(0) + u32_bytes(0);
    out += std::string(data, '\x7f');
    return out;
}

ArtworkFolder::ArtworkFolder(int base_layout) {
    const auto& layout = profile::TEMPLATES[base_layout];
    manifest = {{"version", 1},
                {"base_layout", base_layout},
                {"allocation_profile", "original-scenery-v1"},
                {"geometry", {{"length_units", layout.length_units}, {"width_units", layout.width_units}}},
                {"layers", Json::array()},
                {"tiles", Json::array()},
                {"palette", "stadium.pal"},
                {"hd", Json::array()}};
    for (int layer = 0; layer < 2; ++layer) {
        const std::string stem = "layers/bg" + std::to_string(layer + 1);
        // The compiler demands exactly 8192 and 4096 bytes for these two files.
        write(stem + ".meta", std::string(8192, '\0'));
        write(stem + ".map", std::string(4096, '\0'));
        manifest["layers"].push_back({{"layer", layer},
                                      {"pages_x", profile::PAGES_X[base_layout]},
                                      {"pages_y", 1},
                                      {"metatiles", stem + ".meta"},
                                      {"world_map", stem + ".map"}});
    }
    write("stadium.pal", palette_bytes(profile::stadium_banks(base_layout)));
}

void ArtworkFolder::write(const std::string& name, const std::string& bytes) const { write_file(dir_ / name, bytes); }

// The returned reference points into the manifest's array, so finish using it before adding
// another upload, which may move the elements. The seed follows the index, so successive uploads
// start with different bytes.
Json& ArtworkFolder::add_upload(int slot, int offset_tiles, int tile_count) {
    const std::string name = "tiles/" + std::to_string(manifest["tiles"].size()) + ".bin";
    write(name, characters(tile_count, static_cast<std::uint8_t>(manifest["tiles"].size() + 1)));
    manifest["tiles"].push_back(
        {{"slot", slot}, {"offset_tiles", offset_tiles}, {"tile_count", tile_count}, {"file", name}});
    return manifest["tiles"].back();
}

profile::CompiledAssets ArtworkFolder::compile() const { return profile::compile_manifest(manifest, folder()); }

Findings ArtworkFolder::findings() const { return findings_of(compile().diagnostics); }

}  // namespace kavra::test
