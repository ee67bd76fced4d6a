// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/artwork_preview.hpp"

#include "base/error.hpp"
#include "geometry/geometry_compiler.hpp"
#include "geometry/native_background.hpp"

#include <algorithm>

namespace kavra::geometry {
namespace {

// The profile's base layout as given; anything but a JSON integer is passed on
// as a value the cartridge readers refuse with their own message.
Json base_layout_of(const Json& profile) {
    const Json* base = member(profile, "base_layout");
    return base ? *base : Json();
}

void copy_into(Bytes& target, std::size_t offset, const Bytes& data) {
    // Leaving here also keeps the unsigned subtraction below from wrapping. Data that runs past
    // the end is cut off: 32 bytes at offset 500 of a 512-byte target copy only 12.
    if (offset >= target.size()) return;
    const std::size_t count = std::min(data.size(), target.size() - offset);
    std::copy_n(data.begin(), count, target.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

Raster preview_artwork_scene(resources::CartridgeView cartridge, const Json& profile, const profile::CompiledAssets* assets,
                             LayerChoice layer, std::optional<Region> region) {
    const Json base = base_layout_of(profile);
    // This read comes before the base is used as an index below, so a base that is not an integer
    // is refused here first.
    resources::PreviewResources resources = resources::read_preview_resources(cartridge, base);
    if (!assets) {
        const CompiledGeometry geometry = compile_geometry(profile, resources::read_template(cartridge, base));
        return render_native_scene(geometry, resources.vram, resources.cgram, layer, region);
    }
    if (!assets->diagnostics.empty()) throw Error("Correct artwork errors before rendering the scene");
    const auto& layout_slots = profile::SLOTS[base.get<int>()];
    for (const profile::TileWrite& write : assets->tile_writes) {
        if (write.slot < 0 || static_cast<std::size_t>(write.slot) >= layout_slots.size()) continue;
        // Addresses count 16-bit words, and a 32-byte character takes 16 of them. An offset of 3
        // tiles adds 48 words, which the next line doubles to 96 bytes.
        const int word_address = layout_slots[static_cast<std::size_t>(write.slot)].word_address + 16 * write.offset_tiles;
        copy_into(resources.vram, 2 * static_cast<std::size_t>(word_address), write.data);
    }
    // Without a compiled palette the cartridge's own colours stay in place.
    if (assets->palette) copy_into(resources.cgram, STADIUM_PALETTE_OFFSET, *assets->palette);
    return render_native_scene(assets->geometry, resources.vram, resources.cgram, layer, region);
}

}  // namespace kavra::geometry
