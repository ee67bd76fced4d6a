// SPDX-License-Identifier: GPL-3.0-or-later
// The BMP reader and the tile-dump reader (a dump folder of one file). The
// reader answers nothing for any problem and never raises; a picture it reads
// is written back by the BMP writer and reads back equal; the dump holds the
// file exactly when it is a square picture.
#include "fuzz_support.hpp"

#include "tiles/bmp.hpp"
#include "tiles/tiles.hpp"

using namespace kavra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto folder = fuzz::fresh_folder("dump");
    static const auto tile = folder / "0123456789abcdef.bmp";
    static const auto written = fuzz::scratch() / "written.bmp";
    fuzz::write_bytes(tile, fuzz::as_text(data, size));

    std::optional<Raster> picture;
    fuzz::never_raises("read_bmp", [&] { picture = tiles::read_bmp(tile); });
    if (picture && !picture->empty()) {
        fuzz::never_raises("write_bmp", [&] { tiles::write_bmp(written, *picture); });
        std::optional<Raster> again;
        fuzz::never_raises("read_bmp of a written picture", [&] { again = tiles::read_bmp(written); });
        fuzz::check(again && *again == *picture, "a picture written by write_bmp does not read back equal");
    }

    fuzz::never_raises("Dump", [&] {
        const tiles::Dump dump(folder);
        const bool square = picture && !picture->empty() && picture->width() == picture->height();
        fuzz::check(dump.size() == (square ? 1u : 0u), "the dump does not hold exactly the square picture");
        if (square) {
            const tiles::DumpTile& t = dump.tiles().front();
            fuzz::check(t.name == "0123456789abcdef" && t.picture == *picture, "the dump's tile is not the file's");
            fuzz::check(t.grass >= 0.0 && t.grass <= 1.0, "a grass share outside 0 to 1");
            fuzz::check(dump.grass().size() == (t.grass >= 0.5 ? 1u : 0u), "the grass list disagrees with the share");
        }
    });
    return 0;
}
