// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles/tiles.hpp"

#include "base/error.hpp"
#include "base/text.hpp"
#include "image/decode.hpp"
#include "image/resample.hpp"
#include "tiles/bmp.hpp"

#include <algorithm>
#include <cmath>

namespace fs = std::filesystem;

namespace kavra::tiles {

namespace {

// Reads a folder of BMP tiles into a list ranked by how green each one is, and writes replacement
// tiles into a pack folder. The Dump constructor does all the reading, so its lookups work on
// memory and never see later changes on disk. enlarge_tile and replace_tile both check the name
// against a Dump and then write through put, which fixes the final size.
bool is_bmp_name(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0;
}

// Call only after is_bmp_name has accepted the file, since four characters are cut off unchecked.
std::string stem_of(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.substr(0, name.size() - 4);
}

// Shares are multiples of 1/64, so rounding to hundredths keeps every count apart.
// edge x scale (a scale below 1 counts as 1), kept within int range.
int scaled_edge(int edge, int scale) {
    // The product is formed in long long so it cannot overflow int. The cap of 513 is enough
    // because legal_edge then clamps it to 512: edge 300 at scale 4 gives 1200, then 513, then
    // 512.
    return static_cast<int>(std::min<long long>(static_cast<long long>(edge) * std::max(scale, 1), MAX_EDGE + 1));
}

long hundredths(double share) { return std::lround(share * 100.0); }

}  // namespace

double _grassiness(const Raster& tile) {
    Raster rgb = tile;
    // Every fourth byte is alpha; making the copy opaque leaves the count to colour alone.
    for (std::size_t i = 3; i < rgb.bytes().size(); i += 4) rgb.data()[i] = 255;
    const Raster small = (rgb.width() == TILE && rgb.height() == TILE)
                             ? rgb
                             : image::resize(rgb, TILE, TILE, image::Filter::bicubic);
    int green = 0;
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            const Rgba c = small.pixel(x, y);
            if (c.g - c.r > 24 && c.g - c.b > 24) ++green;
        }
    // 32 green pixels give exactly 0.5, which grass() still accepts.
    return green / 64.0;
}

Dump::Dump(fs::path folder) : path_(std::move(folder)) {
    std::error_code ec;
    if (!fs::is_directory(path_, ec)) {
        folder_problem_ = path_.string() + (fs::exists(path_, ec) ? ": is not a folder" : ": no such folder");
        return;
    }
    fs::directory_iterator it(path_, ec);
    if (ec) folder_problem_ = path_.string() + ": cannot be read: " + ec.message();
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (!is_bmp_name(it->path())) continue;
        const std::string file = it->path().filename().string();
        Raster picture;
        try {
            picture = read_tile(it->path());
        } catch (const std::exception& e) {
            // The reader names the file by its whole path; the file name is enough here.
            std::string reason = e.what();
            const std::string prefix = it->path().string() + ": ";
            // Cut only when the message really starts with the path, so other errors stay whole.
            if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
            skipped_.push_back({file, reason});
            continue;
        }
        if (picture.width() != picture.height()) {
            skipped_.push_back({file, format("it is %d x %d pixels; a tile is square", picture.width(), picture.height())});
            continue;
        }
        // Must be measured before the next line moves the picture away.
        const double share = _grassiness(picture);
        tiles_.push_back({stem_of(it->path()), std::move(picture), share});
    }
    std::sort(skipped_.begin(), skipped_.end(), [](const SkippedFile& a, const SkippedFile& b) { return a.file < b.file; });
    // Directory order is unspecified, so ties need the name to give a repeatable list. 40/64 ranks
    // as 63 and 39/64 as 61.
    std::sort(tiles_.begin(), tiles_.end(), [](const DumpTile& a, const DumpTile& b) {
        const long ga = hundredths(a.grass), gb = hundredths(b.grass);
        return ga != gb ? ga > gb : a.name < b.name;
    });
}

std::vector<DumpTile> Dump::grass() const {
    std::vector<DumpTile> out;
    for (const DumpTile& t : tiles_)
        if (t.grass >= 0.5) out.push_back(t);
    return out;
}

// The pointer refers into the Dump's own list, so it must not outlive the Dump.
const DumpTile* Dump::find(const std::string& name) const {
    for (const DumpTile& t : tiles_)
        if (t.name == name) return &t;
    return nullptr;
}

int legal_edge(int edge) {
    const int clamped = std::clamp(edge, TILE, MAX_EDGE);
    // Integer division drops the remainder: 100 / 8 * 8 is 96.
    return std::max(TILE, clamped / TILE * TILE);
}

fs::path put(const fs::path& pack, const std::string& name, const Raster& picture, int scale) {
    // Separators and dot names are refused before any folder is created, so the file cannot land
    // outside the pack.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        throw Error("A tile name must be a plain file name: " + name);
    if (picture.empty()) throw Error("An empty picture cannot replace a tile");
    std::error_code ec;
    fs::create_directories(pack, ec);
    if (ec) throw Error(pack.string() + ": " + ec.message());
    const int edge = legal_edge(scaled_edge(TILE, scale));
    const fs::path target = pack / (name + ".bmp");
    // The target is square whatever the picture's shape; scale 4 gives 32 x 32.
    write_bmp(target, image::resize(picture, edge, edge, image::Filter::nearest));
    return target;
}

Raster enlarge(const Raster& picture, int scale) {
    // Only the width sets the edge; the height is ignored.
    const int edge = legal_edge(scaled_edge(picture.width(), scale));
    return image::resize(picture, edge, edge, image::Filter::lanczos);
}

namespace {

const DumpTile& tile_of(const Dump& dump, const std::string& name) {
    const DumpTile* tile = dump.find(name);
    if (!tile) throw Error(dump.path().string() + ": the dump has no tile " + name);
    return *tile;
}

}  // namespace

fs::path enlarge_tile(const Dump& dump, const std::string& name, const fs::path& pack, int scale) {
    // For an 8-pixel tile both steps arrive at the same edge, so put keeps the Lanczos result's
    // size.
    return put(pack, name, enlarge(tile_of(dump, name).picture, scale), scale);
}

fs::path replace_tile(const Dump& dump, const std::string& name, const fs::path& picture, const fs::path& pack,
                      int scale) {
    // Called only for its throw, so an unknown name fails before the picture is decoded or
    // anything is written.
    tile_of(dump, name);
    return put(pack, name, image::decode_file(picture), scale);
}

std::set<std::string> pack_contents(const fs::path& pack) {
    std::set<std::string> names;
    std::error_code ec;
    // A missing folder sets ec, and the loop body never runs. Files are judged by name alone and
    // not opened.
    for (fs::directory_iterator it(pack, ec), end; !ec && it != end; it.increment(ec))
        if (is_bmp_name(it->path())) names.insert(stem_of(it->path()));
    return names;
}

}  // namespace kavra::tiles
