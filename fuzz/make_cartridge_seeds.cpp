// SPDX-License-Identifier: GPL-3.0-or-later
// fuzz-cartridge-seeds OUTDIR: writes the seed corpus of the cartridge target
// from the synthetic cartridge. Each seed holds only the pieces of the image
// that one base layout's resources and one team's records are read from (found
// by clearing parts of the image and watching what the readers return), as
// patches in the target's input format; a few more hold single compressed
// resources for the decompressor.
#include "cartridge_image.hpp"
#include "roster_builder.hpp"
#include "stadium_resources_builder.hpp"

#include "base/json.hpp"
#include "cartridge/cartridge.hpp"
#include "resources/stadium_resources.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

using namespace kavra;
using Image = std::vector<std::uint8_t>;

namespace {

// Finds which bytes of the synthetic cartridge the readers depend on and writes them out as small
// seed inputs. outcome turns a reader's result or its error into text, and layout_reads and
// team_reads join such texts into one fingerprint of the image. relevant clears blocks and
// compares fingerprints to mark the bytes to keep, patches turns the marks into runs, and main
// encodes and writes them. A last step skips the search and cuts single resources straight out of
// a second image.
template <typename Read>
std::string outcome(Read&& read) {
    try {
        return read();
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

std::string bytes_of(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A refusal becomes part of the text, so clearing a block that turns a success into an error, or
// changes the error message, counts as a change. The two readers are guarded separately so that
// one failing does not hide the other's result.
std::string layout_reads(const Image& image, int layout) {
    return outcome([&] {
               const auto t = resources::read_template(image, layout);
               return bytes_of(t.metatiles[0]) + bytes_of(t.metatiles[1]) + bytes_of(t.world_maps[0]) +
                      bytes_of(t.world_maps[1]) + std::to_string(t.length_units) + "/" + std::to_string(t.stride);
           }) +
           outcome([&] {
               const auto p = resources::read_preview_resources(image, layout);
               return bytes_of(p.vram) + bytes_of(p.cgram);
           });
}

// The slot goes to read_stadium alone; the other readers take the team.
std::string team_reads(const Image& image, int team, int slot) {
    return outcome([&] { return dump_json_line(cartridge::read_team(image, team)); }) +
           outcome([&] { return cartridge::formation_label(image, team).value_or("-"); }) +
           outcome([&] { return dump_json_line(cartridge::read_kit(image, team, false).value_or(Json())); }) +
           outcome([&] { return dump_json_line(cartridge::read_kit(image, team, true).value_or(Json())); }) +
           outcome([&] { return dump_json_line(cartridge::read_stadium(image, slot)); });
}

// The blocks of [begin, end) whose clearing changes what `reads` returns.
void relevant(Image& image, std::size_t begin, std::size_t end, const std::string& reference,
              const std::function<std::string(const Image&)>& reads, std::vector<bool>& keep) {
    // Zero blocks need no patch, since the target's image starts out zeroed; this also ends the
    // search for an empty range.
    if (std::all_of(image.begin() + begin, image.begin() + end, [](auto b) { return b == 0; })) return;
    const Image saved(image.begin() + begin, image.begin() + end);
    std::fill(image.begin() + begin, image.begin() + end, 0);
    const bool matters = reads(image) != reference;
    // Restored before any return or recursion, so the caller's image comes back unchanged and each
    // block is judged with the rest of the image intact.
    std::copy(saved.begin(), saved.end(), image.begin() + begin);
    // Drops the whole block without trying its halves, which keeps the number of reader calls low.
    if (!matters) return;
    // Small blocks are kept whole, even if just one byte in them matters. A 2 MiB image gets down
    // to 64 bytes after 15 halvings.
    if (end - begin <= 64) {
        for (std::size_t i = begin; i < end; ++i) keep[i] = true;
        return;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    relevant(image, begin, middle, reference, reads, keep);
    relevant(image, middle, end, reference, reads, keep);
}

// Joins neighbouring kept bytes into one patch, so adjacent blocks share a single five-byte
// header. keep must be as long as the image.
std::vector<fuzz::Patch> patches(const Image& image, const std::vector<bool>& keep) {
    std::vector<fuzz::Patch> out;
    for (std::size_t i = 0; i < image.size();) {
        if (!keep[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < image.size() && keep[j]) ++j;
        out.push_back({i, std::string(image.begin() + i, image.begin() + j)});
        i = j;
    }
    return out;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-cartridge-seeds OUTDIR\n");
        return 2;
    }
    const std::string out = argv[1];
    Image image = synthetic::build_image();
    const int teams[8] = {0, 3, 7, 12, 20, 30, 38, 41};
    for (int layout = 0; layout < 8; ++layout) {
        // Both searches below only set marks, so keep ends up as the union of what the layout and
        // the team need.
        std::vector<bool> keep(image.size(), false);
        const auto by_layout = [&](const Image& i) { return layout_reads(i, layout); };
        relevant(image, 0, image.size(), by_layout(image), by_layout, keep);
        // The layout number doubles as the stadium slot, matching how the target passes its layout
        // to check_teams.
        const auto by_team = [&](const Image& i) { return team_reads(i, teams[layout], layout); };
        relevant(image, 0, image.size(), by_team(image), by_team, keep);
        // The added 1 and 2 undo the target's subtraction: layout 3 with team 12 is stored as 4
        // and 14, and 4 % 10 - 1 = 3, 14 % 46 - 2 = 12. The flags stay zero, so the seed's length
        // picks the reader.
        std::string seed = fuzz::encode_patches(static_cast<std::uint8_t>(layout + 1),
                                                static_cast<std::uint8_t>(teams[layout] + 2), patches(image, keep));
        write(out + "/layout" + std::to_string(layout) + "_team" + std::to_string(teams[layout]), seed);
        if (layout == 0) {
            // The same pieces for each reader on its own.
            static const char* const names[] = {"", "decompressor", "template", "previews", "teams", "file", "summary"};
            // The reader value indexes names, so the two must keep the same order; the empty entry
            // stands at READ_BY_SIZE, which is skipped.
            for (int reader = fuzz::READ_DECOMPRESSOR; reader < fuzz::READ_KINDS; ++reader) {
                std::string alone = seed;
                alone[2] = static_cast<char>(fuzz::reader_flags(static_cast<fuzz::Reader>(reader)));
                write(out + "/layout0_" + names[reader], alone);
            }
        }
        if (layout == 0) {
            // The same pieces in an image cut to 1 MiB: past the previews' size check.
            seed[2] = 1;
            seed[3] = 0;
            seed[4] = 0;
            // The size is little-endian in bytes 3 to 5, so 0, 0, 0x10 reads as 0x100000. The
            // uncut seed is already written, so changing it in place is fine.
            seed[5] = 0x10;
            write(out + "/layout0_cut_1MiB", seed);
        }
    }
    // Single resources, smallest first, for the decompressor (the first patch).
    Image scratch(fuzz::IMAGE_SIZE, 0);
    auto placed = synthetic::place_stadium_resources_listed(scratch);
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.source.size() < b.source.size(); });
    for (std::size_t n = 0; n < placed.size() && n < 4; ++n) {
        const std::size_t at = resources::_offset(placed[n].address);
        // The low 15 bits of the first two bytes give the length to copy, counted from at and so
        // including those two bytes: 0x8123 gives 0x123, or 291 bytes.
        const std::size_t extent = (scratch[at] | (scratch[at + 1] << 8)) & 0x7FFF;
        const std::string bytes(scratch.begin() + at, scratch.begin() + at + extent);
        // At most 0x7FFF bytes stay below the 0xFFFF split in encode_patches, so the resource
        // remains one patch; the decompressor check sees no other than the first.
        std::string seed = fuzz::encode_patches(0, 0, {{at, bytes}});
        seed[2] = static_cast<char>(fuzz::reader_flags(fuzz::READ_DECOMPRESSOR));
        write(out + "/resource" + std::to_string(n), seed);
    }
    return 0;
}
