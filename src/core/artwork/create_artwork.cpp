// SPDX-License-Identifier: GPL-3.0-or-later
// Editable artwork for a profile that has none.
#include "artwork/artwork.hpp"
#include "artwork/artwork_files.hpp"
#include "artwork/generated_layers.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"
#include "geometry/geometry_compiler.hpp"
#include "resources/cartridge_words.hpp"

namespace fs = std::filesystem;

namespace kavra::artwork {


namespace {

// The layout's own stadium palette record in the cartridge, with colour 0 of
// each bank cleared (index 0 of a bank is transparent).
Bytes stadium_palette(CartridgeView cartridge, int base_layout) {
    // Two steps lead to the record: a table with one 16-bit word per layout gives an offset, and
    // the word at that offset gives the record's own.
    const std::uint16_t t = resources::table_word(cartridge, 0x81EF91 + 2 * base_layout);
    const std::uint32_t record = 0x890000 + resources::table_word(cartridge, 0x810000 + t);
    // The record opens with its size less one, so a stored 255 means 256 bytes, which is 8 banks
    // of 32.
    const std::size_t size = resources::table_word(cartridge, record) + std::size_t{1};
    if (size != static_cast<std::size_t>(32 * profile::stadium_banks(base_layout)))
        throw Error("Template palette exceeds its measured allocation");
    // The colours start after the two bytes of the size word.
    const std::size_t start = resources::_offset(record) + 2;
    if (!resources::fits(cartridge, start, size)) throw Error(resources::TABLE_OUTSIDE_IMAGE);
    Bytes palette(cartridge.begin() + static_cast<std::ptrdiff_t>(start),
                  cartridge.begin() + static_cast<std::ptrdiff_t>(start + size));
    // A colour takes two bytes and a bank 32, so bank 1 has bytes 32 and 33 cleared.
    for (std::size_t bank = 0; bank < size; bank += 32) palette[bank] = palette[bank + 1] = 0;
    return palette;
}

}  // namespace

// Used both to write the files and to name them in the manifest, so the two cannot drift apart.
std::string generated_layer_file(int layer, bool world_map) {
    return "layer-" + std::to_string(layer) + (world_map ? "-map.bin" : "-metatiles.bin");
}

// Everything that can be judged without the disk comes first: template, geometry and palette. Only
// then is staging made, filled with layers and palette, and published.
profile::ImportResult create_artwork(const Json& profile, CartridgeView cartridge, const fs::path& destination) {
    profile::ImportResult result{Json::object(), std::nullopt, {}};
    try {
        const Json* layout = member(profile, "base_layout");
        const resources::StadiumTemplate tmpl = resources::read_template(cartridge, layout ? *layout : Json());
        const geometry::CompiledGeometry geometry = geometry::compile_geometry(profile, tmpl);
        // Geometry findings are returned as they are, keeping their own paths, instead of being
        // folded into one error at `artwork`.
        if (!geometry.ok()) {
            result.diagnostics = geometry.diagnostics;
            return result;
        }
        const int base = tmpl.base_layout;
        const Bytes palette = stadium_palette(cartridge, base);

        const fs::path target = fs::absolute(destination).lexically_normal();
        // Asked before staging is made, so a taken destination costs no writes.
        require_absent(target, "Artwork destination already exists");
        create_folders(target.parent_path());
        StagingGuard staging(make_unique_dir(target.parent_path(), ".studio-art-"));

        Json layers = Json::array();
        // Both layers share one page size; each has its own metatile and world map file.
        for (int layer = 0; layer < 2; ++layer) {
            write_output(staging.path() / generated_layer_file(layer, false), geometry.metatiles[layer]);
            write_output(staging.path() / generated_layer_file(layer, true), geometry.world_maps[layer]);
            layers.push_back(Json{{"layer", layer},
                                  {"pages_x", geometry.page_dimensions.first},
                                  {"pages_y", geometry.page_dimensions.second},
                                  {"metatiles", generated_layer_file(layer, false)},
                                  {"world_map", generated_layer_file(layer, true)}});
        }
        write_output(staging.path() / "palette.bin", palette);
        const Json& size = profile.at("geometry");
        // File names are relative to the manifest's folder, which lets the same manifest compile
        // in staging and at the destination. `tiles` and `hd` start empty and are filled by
        // import_image.
        result.manifest = Json{{"version", 1},
                               {"base_layout", base},
                               {"allocation_profile", profile::ALLOCATION_PROFILE},
                               {"layers", layers},
                               {"tiles", Json::array()},
                               {"palette", "palette.bin"},
                               {"hd", Json::array()},
                               {"generated_geometry", true},
                               {"geometry", Json{{"length_units", size.at("length_units")},
                                                 {"width_units", size.at("width_units")}}}};

        // The return value can be ignored: on failure the findings are already in
        // result.diagnostics.
        publish_compiled(result, staging, target);
    } catch (const std::exception& e) {
        // By the time this runs, unwinding has destroyed the staging guard, so an unpublished
        // folder is gone.
        result.diagnostics = {Diagnostic::error({"artwork"}, e.what())};
    }
    return result;
}

}  // namespace kavra::artwork
