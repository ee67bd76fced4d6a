// SPDX-License-Identifier: GPL-3.0-or-later
// A tile atlas imported into one measured upload slot of an artwork.
#include "artwork/artwork.hpp"
#include "artwork/artwork_files.hpp"
#include "artwork/native_atlas.hpp"
#include "artwork/native_layer.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/text.hpp"
#include "image/decode.hpp"
#include "image/resample.hpp"
#include "image/transform.hpp"
#include "tiles/bmp.hpp"

#include <map>
#include <set>

namespace fs = std::filesystem;

namespace kavra::artwork {


namespace {

// Equal JSON values, object members compared by name in whatever order they
// were written ({"y": 8, "x": 240} is {"x": 240, "y": 8}).
bool same_value(const Json& a, const Json& b) { return nlohmann::json(a) == nlohmann::json(b); }

// "imported-art", or "imported-art-<n>" when copies already took that name.
std::string free_import_folder(const fs::path& staging) {
    std::error_code ec;
    // Staging already holds the copied files here, so folders left by earlier imports count as
    // taken.
    if (!fs::exists(fs::symlink_status(staging / "imported-art", ec))) return "imported-art";
    for (int n = 1;; ++n) {
        const std::string candidate = "imported-art-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(staging / candidate, ec))) return candidate;
    }
}

// The value of a 16-digit key text, or nothing.
std::optional<std::uint64_t> key_value(const Json& key) {
    // Sixteen hex digits fill 64 bits exactly, so the shifts below cannot overflow.
    if (!key.is_string() || key.get<std::string>().size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : key.get<std::string>()) {
        // Both letter cases are accepted, so keys that differ only in case give the same value.
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                         : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

// One HD tile written by this import.
struct HdTile {
    std::uint64_t key;
    // Position in the atlas, counted row by row; it also names the tile's file, as in hd-12.bmp.
    int atlas_index;
    Raster pixels;
};

// What the import decided before anything is written.
struct Plan {
    int base = 0;
    int slot = 0;
    int bank = 0;
    int scale = 1;
    Json placement;  // null or the placement object
    // Points into the manifest given to plan_import, or is null when the slot is unused. That
    // manifest must stay alive and unchanged while the plan is in use.
    const Json* previous = nullptr;
    // The picture as supplied, from which HD tiles are cut; `native` is the same picture reduced
    // by `scale`.
    Raster full;
    Raster native;
    int count = 0;
    int first = 0;
};

// Returns a reference, so a missing or malformed list is answered with a static empty array that
// outlives the call.
const Json& tile_records(const Json& manifest) {
    static const Json none = Json::array();
    const Json* tiles = member(manifest, "tiles");
    return tiles && tiles->is_array() ? *tiles : none;
}

// Steps that judge the request and the picture; throws Error with the message.
Plan plan_import(const fs::path& image_path, const Json& manifest, const profile::CompiledAssets& compiled, const fs::path& target,
                 const Json& slot, const Json& bank, const Json& placement, const Json& hd_scale) {
    if (!compiled.palette)
        throw Error("Supply a complete stadium palette before importing so unedited banks are preserved");
    Plan plan;
    // Read without a check because the manifest has already compiled without findings.
    plan.base = static_cast<int>(*whole_member(manifest, "base_layout"));
    const auto& layout_slots = profile::SLOTS[plan.base];
    const auto slot_value = whole_value(slot);
    if (!slot_value || *slot_value < 0 || *slot_value >= static_cast<std::int64_t>(layout_slots.size()))
        throw Error("Choose a measured native upload slot");
    plan.slot = static_cast<int>(*slot_value);
    const auto bank_value = whole_value(bank);
    if (!bank_value || *bank_value < 0 || *bank_value >= profile::stadium_banks(plan.base))
        throw Error("Choose a palette bank owned by this stadium");
    plan.bank = static_cast<int>(*bank_value);

    // The slot's own record may keep its bank, but a bank used by any other upload is refused,
    // since the import overwrites all 16 of its colours.
    for (const Json& record : tile_records(manifest)) {
        const bool same_slot = whole_member(record, "slot") == plan.slot;
        if (same_slot && !plan.previous) plan.previous = &record;
        if (!same_slot && whole_member(record, "palette_bank") == plan.bank)
            throw Error("This palette bank belongs to another authored upload; choose a different bank");
    }
    const Json* previous_placement = plan.previous ? member(*plan.previous, "placement") : nullptr;
    const bool placed_before = previous_placement && !previous_placement->is_null();
    plan.placement = placement;
    if (placed_before) {
        // A placement may not move: the stored one stands, as it was written.
        if (!placement.is_null() && !same_value(placement, *previous_placement))
            throw Error("This upload already has a placement; edit at the same position or choose another upload slot");
        plan.placement = *previous_placement;
    }
    require_absent(target, "Import destination already exists");

    plan.full = image::decode_file(image_path);
    const auto scale = whole_value(hd_scale);
    if (!scale || (*scale != 1 && *scale != 2 && *scale != 4 && *scale != 8))
        throw Error("Choose native art or HD scale 2, 4 or 8");
    plan.scale = static_cast<int>(*scale);
    // At scale 4 both sides must be multiples of 32: a 256x128 picture reduces to 64x32, which is
    // 2048 pixels or 32 tiles.
    if (plan.full.width() % (8 * plan.scale) != 0 || plan.full.height() % (8 * plan.scale) != 0)
        throw Error("Image dimensions must be multiples of 8 times the selected HD scale");
    plan.native = plan.scale > 1 ? image::reduce(plan.full, plan.scale) : plan.full;
    // A side of zero passes the remainder test above, so an empty picture has to be caught here.
    if (plan.native.empty()) throw Error("Tile atlas dimensions must be multiples of 8 pixels");
    plan.count = plan.native.width() * plan.native.height() / 64;

    // Compared at native size, so a placed 64x32 upload can be replaced by a 128x64 picture at
    // scale 2.
    if (placed_before && (whole_member(*plan.previous, "image_width") != plan.native.width() ||
                          whole_member(*plan.previous, "image_height") != plan.native.height()))
        throw Error("Keep the existing placement dimensions or choose another upload slot");
    if (plan.count > layout_slots[plan.slot].capacity)
        throw Error(format("This upload slot holds only %d tiles", layout_slots[plan.slot].capacity));
    plan.first = layout_slots[plan.slot].first_character();

    if (!plan.placement.is_null()) {
        // A missing or non-integer layer gives an empty optional, which differs from both 0 and 1
        // and so fails the same test.
        const auto layer = whole_member(plan.placement, "layer");
        if (!plan.placement.is_object() || (layer != 0 && layer != 1))
            throw Error("Choose background layer 0 or 1 for image placement");
        const auto& geometry = compiled.geometry;
        // A trial run whose result is dropped: a placement that cannot be made throws now, before
        // any file is written. The real placement is made in import_image.
        _place_native_image(geometry.metatiles[*layer], geometry.world_maps[*layer], geometry.page_dimensions,
                            plan.placement, plan.native.width(), plan.native.height(), plan.first, plan.bank);
    }
    return plan;
}

// The HD tiles of the full picture, one per distinct key, in atlas order.
std::vector<HdTile> hd_tiles(const Plan& plan, const Bytes& characters, const Bytes& palette) {
    const std::span<const std::uint8_t> bank_colours(palette.data() + 32 * plan.bank, 32);
    const int columns = plan.native.width() / 8, edge = 8 * plan.scale;
    std::vector<HdTile> tiles;
    std::map<std::uint64_t, std::size_t> by_key;
    for (int k = 0; k < plan.count; ++k) {
        const std::uint64_t key = _native_hd_key(std::span(characters.data() + 32 * k, 32), bank_colours);
        // Tiles run row by row. With 8 columns at scale 4 the edge is 32, so tile 10 is column 2
        // of row 1 and is cut at x 64, y 32.
        Raster pixels = image::crop(plan.full, edge * (k % columns), edge * (k / columns), edge, edge);
        if (auto it = by_key.find(key); it != by_key.end()) {
            // Identical repeats share the first tile. Differing pictures under one key are
            // refused, because a key can stand for only one HD picture.
            if (tiles[it->second].pixels != pixels)
                throw Error("Different HD tiles reduce to the same native identity; adjust their native colors or pixels");
            continue;
        }
        // The index is taken before the push below, so it is the place the new tile will get.
        by_key.emplace(key, tiles.size());
        tiles.push_back({key, k, std::move(pixels)});
    }
    return tiles;
}

}  // namespace

// Loads and compiles the source, plans the import, then builds the new folder from a copy of the
// old files plus one folder of imported ones. The source is only read. Encoder warnings live
// outside the try block so that a later failure still reports them.
profile::ImportResult import_image(const fs::path& image_path, const fs::path& manifest_path, const fs::path& destination,
                          const Json& slot, const Json& bank, const Json& placement, const Json& hd_scale) {
    profile::ImportResult result{Json::object(), std::nullopt, {}};
    std::vector<Diagnostic> warnings;
    try {
        const fs::path source = fs::absolute(manifest_path).lexically_normal();
        const fs::path target = fs::absolute(destination).lexically_normal();
        if (!load_compiled(result, source)) return result;
        // Refers into result.compiled, which publish_compiled replaces, so `before` must not be
        // used after that call.
        const profile::CompiledAssets& before = *result.compiled;
        // Refusals from planning come before the destination's parent or a staging folder is
        // created.
        const Plan plan = plan_import(image_path, result.manifest, before, target, slot, bank, placement, hd_scale);

        NativeAtlas atlas = encode_native_atlas(plan.native);
        warnings = atlas.warnings;
        Bytes palette = *before.palette;
        // Colours are stored low byte first. Colour 3 of bank 2 goes to bytes 70 and 71; the other
        // banks keep their bytes.
        for (int i = 0; i < 16; ++i) {
            palette[32 * plan.bank + 2 * i] = atlas.bank[i] & 0xFF;
            palette[32 * plan.bank + 2 * i + 1] = atlas.bank[i] >> 8;
        }

        create_folders(target.parent_path());
        StagingGuard staging(make_unique_dir(target.parent_path(), ".studio-import-"));
        copy_dependencies(before.named_files, source.parent_path(), staging.path());
        // Must follow the copy, otherwise a folder from an earlier import would not be seen and
        // its files could be overwritten.
        const std::string folder = free_import_folder(staging.path());

        // Edits go to a copy, since plan.previous still points into result.manifest.
        Json manifest = result.manifest;
        const int placement_layer =
            plan.placement.is_null() ? -1 : static_cast<int>(*whole_member(plan.placement, "layer"));
        // Both kinds of layer get a new metatile file, because the slot's characters take the new
        // bank wherever they are used. Only the layer with the placement gets a new world map; the
        // other keeps the file it names.
        for (Json& record : manifest.at("layers")) {
            const int layer = record.at("layer").get<int>();
            NativeLayer edited{before.geometry.metatiles[layer], before.geometry.world_maps[layer]};
            recolour_characters(edited.metatiles, plan.first, plan.count, plan.bank + 2);
            const std::string prefix = folder + "/layer-" + std::to_string(layer);
            if (layer == placement_layer) {
                // Placement works on the recoloured metatiles, so the recolouring above has to
                // come first.
                edited = _place_native_image(edited.metatiles, edited.world_map, before.geometry.page_dimensions,
                                             plan.placement, plan.native.width(), plan.native.height(), plan.first,
                                             plan.bank);
                write_output(staging.path() / (prefix + "-world-map.bin"), edited.world_map);
                record["world_map"] = prefix + "-world-map.bin";
            }
            write_output(staging.path() / (prefix + "-metatiles.bin"), edited.metatiles);
            record["metatiles"] = prefix + "-metatiles.bin";
        }

        write_output(staging.path() / folder / "tiles.bin", atlas.characters);
        write_output(staging.path() / folder / "palette.bin", palette);
        Json upload = {{"slot", plan.slot},
                       {"offset_tiles", 0},
                       {"tile_count", plan.count},
                       {"palette_bank", plan.bank},
                       {"file", folder + "/tiles.bin"}};
        if (!plan.placement.is_null()) {
            upload["placement"] = plan.placement;
            upload["image_width"] = plan.native.width();
            upload["image_height"] = plan.native.height();
        }
        Json tiles = Json::array();
        // Each record of this slot is dropped and the new one is added at the end, so a slot never
        // has two records after an import.
        for (const Json& record : tile_records(result.manifest))
            if (whole_member(record, "slot") != plan.slot) tiles.push_back(record);

        std::set<std::string> replaced_texts;
        // HD entries made by the slot's previous import go away even when the new picture is
        // native only, since they belong to tiles being replaced.
        if (const Json* keys = plan.previous ? member(*plan.previous, "hd_keys") : nullptr; keys && keys->is_array())
            for (const Json& key : *keys)
                if (key.is_string()) replaced_texts.insert(key.get<std::string>());
        Json hd = Json::array();
        if (const Json* old = member(result.manifest, "hd"); old && old->is_array())
            for (const Json& record : *old) {
                const Json* key = member(record, "key");
                if (!(key && key->is_string() && replaced_texts.count(key->get<std::string>()))) hd.push_back(record);
            }

        if (plan.scale > 1) {
            const std::vector<HdTile> generated = hd_tiles(plan, atlas.characters, palette);
            std::set<std::uint64_t> keys;
            for (const HdTile& tile : generated) {
                // Repeated tiles leave gaps in the numbering: if tile 2 repeats tile 1, the files
                // are hd-0, hd-1 and hd-3.
                const std::string file = folder + "/hd-" + std::to_string(tile.atlas_index) + ".bmp";
                write_output(staging.path() / file, tiles::encode_bmp(tile.pixels));
                keys.insert(tile.key);
            }
            Json kept = Json::array();
            for (const Json& record : hd) {
                // Here keys are compared by value, so an old entry in capital letters still gives
                // way to a new tile. An entry whose key cannot be read is kept.
                const auto value = key_value(member(record, "key") ? record["key"] : Json());
                if (!value || !keys.count(*value)) kept.push_back(record);
            }
            Json key_texts = Json::array();
            for (const HdTile& tile : generated) {
                kept.push_back({{"key", hd_key_text(tile.key)},
                                {"file", folder + "/hd-" + std::to_string(tile.atlas_index) + ".bmp"}});
                key_texts.push_back(hd_key_text(tile.key));
            }
            hd = std::move(kept);
            // Records which HD entries this upload owns, for the next import into the slot to
            // remove.
            upload["hd_keys"] = key_texts;
        }
        tiles.push_back(upload);
        manifest["tiles"] = tiles;
        manifest["palette"] = folder + "/palette.bin";
        manifest["hd"] = hd;

        // publish_compiled compiles and writes result.manifest, so the edited copy has to be
        // stored first.
        result.manifest = manifest;
        // When publishing is refused, result.diagnostics already holds the compiler's findings and
        // is left alone.
        if (publish_compiled(result, staging, target)) result.diagnostics = warnings;
    } catch (const std::exception& e) {
        // Assigning the warnings first discards earlier contents, so the error is the last entry.
        result.diagnostics = warnings;
        result.diagnostics.push_back(Diagnostic::error({"image"}, e.what()));
    }
    return result;
}

}  // namespace kavra::artwork
