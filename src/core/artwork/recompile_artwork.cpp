// SPDX-License-Identifier: GPL-3.0-or-later
// Generated artwork regenerated for a new pitch length, keeping everything the
// author added.
#include "artwork/artwork.hpp"
#include "artwork/artwork_files.hpp"
#include "artwork/generated_layers.hpp"
#include "artwork/native_layer.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"

namespace fs = std::filesystem;

namespace kavra::artwork {


namespace {

// Recolours every upload drawn with a bank and lays placed images again on one
// regenerated layer.
NativeLayer author_layer(const Json& manifest, int base, int layer, NativeLayer generated,
                         std::pair<int, int> pages) {
    const Json* tiles = member(manifest, "tiles");
    if (!tiles || !tiles->is_array()) return generated;
    for (const Json& record : *tiles) {
        const auto bank = whole_member(record, "palette_bank");
        // An upload without a whole-number bank is skipped entirely: it is neither recoloured nor
        // placed.
        if (!bank) continue;
        // The upload's characters start at its slot's first character, moved on by offset_tiles,
        // which counts as 0 when absent.
        const int first = profile::SLOTS[base][record.at("slot").get<std::size_t>()].first_character() +
                          static_cast<int>(whole_member(record, "offset_tiles").value_or(0));
        const int count = record.at("tile_count").get<int>();
        // Runs for whichever layer is being rebuilt, as any of them may show these characters. The
        // 2 is added here because recolour_characters takes the raw bank field, while
        // _place_native_image gets the plain bank below and adds 2 itself.
        recolour_characters(generated.metatiles, first, count, static_cast<int>(*bank) + 2);
        const Json* placement = member(record, "placement");
        // Each placement starts from the result of the one before, so where images overlap the
        // later record wins.
        if (placement && placement->is_object() && whole_member(*placement, "layer") == layer)
            generated = _place_native_image(generated.metatiles, generated.world_map, pages, *placement,
                                            record.at("image_width").get<int>(), record.at("image_height").get<int>(),
                                            first, static_cast<int>(*bank));
    }
    return generated;
}

}  // namespace

// Loads the old artwork, checks that it may be regenerated, and gathers its files in a staging
// folder together with freshly generated layers. author_layer then repeats the author's edits on
// each layer before the whole is published to the destination. Errors thrown on the way come back
// as a diagnostic, not as an exception.
profile::ImportResult recompile_artwork(const Json& profile, CartridgeView cartridge, const fs::path& manifest_path,
                               const fs::path& destination) {
    profile::ImportResult result{Json::object(), std::nullopt, {}};
    try {
        const fs::path source = fs::absolute(manifest_path).lexically_normal();
        const fs::path target = fs::absolute(destination).lexically_normal();
        if (!load_compiled(result, source)) return result;
        const Json* generated_flag = member(result.manifest, "generated_geometry");
        if (!generated_flag || !generated_flag->is_boolean() || !generated_flag->get<bool>())
            throw Error("Only generated pitch maps can be regenerated; retain authored custom maps");
        const auto base = whole_member(result.manifest, "base_layout");
        if (base != whole_member(profile, "base_layout"))
            throw Error("Artwork must retain its original base layout");
        // Checked before any folder is created, so a destination that already exists is refused
        // without touching the disk.
        require_absent(target, "Artwork destination already exists");
        create_folders(target.parent_path());
        StagingGuard staging(make_unique_dir(target.parent_path(), ".studio-art-"));

        copy_dependencies(result.compiled->named_files, source.parent_path(), staging.path());
        // Artwork that was regenerated before already names files in a pitch- folder, and those
        // may be among the copied dependencies. The random part keeps the new folder apart from
        // them.
        const std::string pitch = "pitch-" + random_hex(8);
        profile::ImportResult generated = create_artwork(profile, cartridge, staging.path() / pitch);
        // Any diagnostic stops the work here, whatever its severity, and the caller receives the
        // generator's result in place of the loaded one.
        if (!generated.diagnostics.empty()) return generated;

        // Works on a copy in which only geometry and layers are replaced, so the tiles list and
        // other members survive. result keeps the loaded manifest until every layer has been
        // written.
        Json manifest = result.manifest;
        manifest["geometry"] = generated.manifest.at("geometry");
        manifest["layers"] = generated.manifest.at("layers");
        const auto pages = generated.compiled->geometry.page_dimensions;
        for (Json& record : manifest["layers"]) {
            const int layer = record.at("layer").get<int>();
            const NativeLayer authored =
                author_layer(manifest, static_cast<int>(*base), layer,
                             {generated.compiled->geometry.metatiles[layer], generated.compiled->geometry.world_maps[layer]},
                             pages);
            const std::string metatiles = pitch + "/" + generated_layer_file(layer, false);
            const std::string world_map = pitch + "/" + generated_layer_file(layer, true);
            write_output(staging.path() / metatiles, authored.metatiles);
            write_output(staging.path() / world_map, authored.world_map);
            record["metatiles"] = metatiles;
            record["world_map"] = world_map;
        }
        // publish_compiled works from result, so the new manifest has to be in place before the
        // call.
        result.manifest = manifest;
        publish_compiled(result, staging, target);
    } catch (const std::exception& e) {
        // Replaces earlier diagnostics. JSON members missing in the at() calls above also end up
        // here, as their exceptions derive from std::exception.
        result.diagnostics = {Diagnostic::error({"artwork"}, e.what())};
    }
    return result;
}

}  // namespace kavra::artwork
