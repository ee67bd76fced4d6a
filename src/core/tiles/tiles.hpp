// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HD tile dumps (what the game writes with --dump-tiles) and tile packs
// (replacement pictures named by tile identity).
#include "base/raster.hpp"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kavra::tiles {

inline constexpr int TILE = 8;        // the native tile's edge in pixels
inline constexpr int MAX_EDGE = 512;  // the largest replacement edge the game takes

// Share (0 to 1) of a tile's pixels that read as grass once the tile is
// reduced to 8 x 8: green above red and above blue by more than 24.
double _grassiness(const Raster& tile);

struct DumpTile {
    std::string name;  // the file name without ".bmp"
    Raster picture;
    double grass;  // grass share, a multiple of 1/64
};

// A ".bmp" file of a dump that is not listed, and why.
struct SkippedFile {
    std::string file;    // the file's name
    std::string reason;  // what is wrong with it, as the reader says
};

// Every readable square tile of a dump folder, grassiest first.
class Dump {
public:
    // Reads the folder at once; a folder that cannot be read gives an empty
    // dump whose folder_problem() says why.
    explicit Dump(std::filesystem::path folder);

    const std::filesystem::path& path() const { return path_; }
    const std::vector<DumpTile>& tiles() const { return tiles_; }
    std::size_t size() const { return tiles_.size(); }
    // The tiles with a grass share of at least 0.5, in display order.
    std::vector<DumpTile> grass() const;
    // The tile called `name`, or nothing.
    const DumpTile* find(const std::string& name) const;
    // The ".bmp" files left out (unreadable or not square), by file name.
    const std::vector<SkippedFile>& skipped() const { return skipped_; }
    // Why the folder itself could not be read ("... is not a folder"), or empty.
    const std::string& folder_problem() const { return folder_problem_; }

private:
    std::filesystem::path path_;
    std::vector<DumpTile> tiles_;
    std::vector<SkippedFile> skipped_;
    std::string folder_problem_;
};

// The edge the game accepts: clamped to 8..512, rounded down to a multiple of 8.
int legal_edge(int edge);

// Writes `picture` as the replacement of tile `name` into the pack folder
// (created as needed), scaled to an edge of 8 x scale with nearest-neighbour
// sampling; returns the file's path. Throws Error, also for a name that is
// not a plain file name.
std::filesystem::path put(const std::filesystem::path& pack, const std::string& name, const Raster& picture,
                          int scale = 4);

// The picture scaled up with Lanczos resampling to a square of the legal edge
// of its width x scale.
Raster enlarge(const Raster& picture, int scale = 4);

// What the tile browser's "Enlarge 4x into pack" writes: the dump's tile
// `name` enlarged by `scale` and written with put at that scale. Returns the
// replacement's path; throws Error (also for a tile the dump lacks).
std::filesystem::path enlarge_tile(const Dump& dump, const std::string& name, const std::filesystem::path& pack,
                                   int scale = 4);
// What its "Replace with image..." writes: the picture file (any format the
// studio reads) as the replacement of the dump's tile `name`, at scale 4.
// Returns the replacement's path; throws Error naming what failed.
std::filesystem::path replace_tile(const Dump& dump, const std::string& name, const std::filesystem::path& picture,
                                   const std::filesystem::path& pack, int scale = 4);

// The names of the tiles a pack folder replaces (empty when it does not exist).
std::set<std::string> pack_contents(const std::filesystem::path& pack);

}  // namespace kavra::tiles
