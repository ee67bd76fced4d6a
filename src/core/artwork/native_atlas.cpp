// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/native_atlas.hpp"

#include "base/bgr555.hpp"
#include "base/text.hpp"
#include "geometry/native_background.hpp"
#include "image/quantize.hpp"

namespace kavra::artwork {

namespace {

// Turns an RGBA picture into 4-bit planar characters and one bank of BGR555 colours. index_colours
// reduces the pixels to values from 0 to 15 and fills the bank, then encode_native_atlas cuts
// those values into 8x8 characters. Value 0 means transparent in both steps. Warnings about
// rounded alpha or changed colours travel in the returned atlas and do not stop the encoding.
constexpr int OPAQUE_FROM = 128;

// Pixel values (0-15) of the picture, row-major, and the bank colours.
struct Indexed {
    std::vector<std::uint8_t> values;
    std::array<std::uint16_t, 16> bank{};
};

Indexed index_colours(const Raster& picture, std::vector<Diagnostic>& warnings) {
    const std::size_t pixels = static_cast<std::size_t>(picture.width()) * picture.height();
    const std::uint8_t* rgba = picture.data();
    std::vector<image::Rgb> opaque;
    bool partial_alpha = false;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t a = rgba[4 * i + 3];
        if (a != 0 && a != 255) partial_alpha = true;
        if (a >= OPAQUE_FROM) opaque.push_back({rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]});
    }
    if (partial_alpha)
        warnings.push_back(Diagnostic::warning({"image"}, "Native transparency is binary; alpha values are rounded at 128"));

    Indexed out;
    out.values.assign(pixels, 0);
    // Only opaque pixels are quantised, so q.indices has one entry for each of them, in picture
    // order. The limit of 15 leaves bank index 0 free for transparency.
    const image::Quantized q = image::median_cut(opaque, 15);
    // Bank indices 1, 2, ... for the palette entries some pixel uses, in palette order.
    std::vector<bool> used(q.palette.size(), false);
    for (std::uint16_t entry : q.indices) used[entry] = true;
    std::vector<std::uint8_t> bank_index(q.palette.size(), 0);
    int next = 1;
    for (std::size_t e = 0; e < q.palette.size(); ++e) {
        if (!used[e]) continue;
        const auto& c = q.palette[e];
        // A component of 128 becomes (128 * 31 + 127) / 255 = 16. Opaque black also packs to
        // 0x0000 but keeps an index above 0, so it stays distinct from transparency.
        out.bank[next] = static_cast<std::uint16_t>(to_5_bits(c[0]) | to_5_bits(c[1]) << 5 | to_5_bits(c[2]) << 10);
        bank_index[e] = static_cast<std::uint8_t>(next++);
    }

    std::uint64_t squared = 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        // Must skip the same pixels as the first loop: k advances for opaque pixels only, and
        // would otherwise pair them with the wrong indices.
        if (rgba[4 * i + 3] < OPAQUE_FROM) continue;
        const std::uint8_t value = bank_index[q.indices[k++]];
        out.values[i] = value;
        // The error includes the 5-bit rounding: 128 comes back as 16 * 255 / 31 = 131, which adds
        // 9.
        const Rgba shown = bgr555_to_rgba(out.bank[value]);
        const int d[3] = {rgba[4 * i] - shown.r, rgba[4 * i + 1] - shown.g, rgba[4 * i + 2] - shown.b};
        for (int c : d) squared += static_cast<std::uint64_t>(c * c);
    }
    if (squared != 0) {
        const double mean = static_cast<double>(squared) / static_cast<double>(std::max<std::size_t>(1, 3 * opaque.size()));
        warnings.push_back(Diagnostic::warning({"image"}, format("Native quantization mean squared RGB error: %.2f", mean)));
    }
    return out;
}

}  // namespace

NativeAtlas encode_native_atlas(const Raster& picture) {
    NativeAtlas atlas;
    Indexed indexed = index_colours(picture, atlas.warnings);
    atlas.bank = indexed.bank;
    const int columns = picture.width() / 8, rows = picture.height() / 8;
    atlas.characters.assign(static_cast<std::size_t>(columns) * rows * 32, 0);
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < columns; ++tx) {
            std::uint8_t* character = &atlas.characters[(static_cast<std::size_t>(ty) * columns + tx) * 32];
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const int value = indexed.values[static_cast<std::size_t>(ty * 8 + y) * picture.width() + tx * 8 + x];
                    // Planes 0 and 1 alternate in bytes 0-15, planes 2 and 3 in bytes 16-31, with
                    // the leftmost pixel in bit 7. Value 6 at x = 0, y = 3 sets 0x80 in bytes 7
                    // and 22.
                    for (int plane = 0; plane < 4; ++plane)
                        if (value >> plane & 1)
                            character[2 * y + (plane & 1) + (plane >= 2 ? 16 : 0)] |= static_cast<std::uint8_t>(1 << (7 - x));
                }
        }
    return atlas;
}

}  // namespace kavra::artwork
