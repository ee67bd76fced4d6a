// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the user's cartridge dump: the resource decompressor, the
// stadium template and preview-resource readers, and the team, kit, formation
// and stadium readers. Each returns or raises kavra::Error; what they return
// has the sizes they promise.
#include "fuzz_support.hpp"
#include "cartridge_image.hpp"

#include "cartridge/cartridge.hpp"
#include "resources/stadium_resources.hpp"

#include <span>

using namespace kavra;

namespace {

// Turns an input into a patched cartridge image and runs one chosen group of readers on it, or
// hands the raw input to the file reader, and aborts when a result breaks its promised size or
// range. apply decodes the input into an Input and writes the patches into a buffer that outlives
// the run; LLVMFuzzerTestOneInput then picks the check by the reader field. The patched ranges are
// zeroed last, so the next run starts from an all-zero image and a finding depends on one input
// alone.
struct Input {
    fuzz::Reader reader;
    int layout;
    int team;
    // Image bytes the readers may see, 0 to IMAGE_SIZE; patches go into the full buffer whatever
    // this says.
    std::size_t size;
    // The patches' places, to clear them again afterwards.
    std::vector<std::pair<std::size_t, std::size_t>> touched;
    // Points into the fuzzer's input, not the image, so it is valid only during the run; empty
    // when there is no patch.
    std::span<const std::uint8_t> first_patch;
};

std::size_t u24(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (static_cast<std::size_t>(p[2]) << 16); }

Input apply(std::vector<std::uint8_t>& image, const std::uint8_t* data, std::size_t size) {
    Input in{};
    std::uint8_t header[fuzz::IMAGE_HEADER] = {};
    // Missing header bytes count as zero, so an empty input still runs: layout -1, team -2 and the
    // decompressor on an empty stream.
    std::copy(data, data + std::min(size, fuzz::IMAGE_HEADER), header);
    // -1 and 8 lie just outside the layouts and slots.
    in.layout = header[0] % 10 - 1;
    // Gives -2 to 43, so negative indexes are tried too; a header byte of 14 means team 12.
    in.team = header[1] % 46 - 2;
    in.reader = static_cast<fuzz::Reader>((header[2] >> 1) % fuzz::READ_KINDS);
    // Adding 1 keeps the result off READ_BY_SIZE: a 100-byte input gives 1 + 100 % 6 = 5, which is
    // READ_FILE.
    if (in.reader == fuzz::READ_BY_SIZE) in.reader = static_cast<fuzz::Reader>(1 + size % (fuzz::READ_KINDS - 1));
    in.size = (header[2] & 1) ? u24(header + 3) % (fuzz::IMAGE_SIZE + 1) : fuzz::IMAGE_SIZE;
    std::size_t at = std::min(size, fuzz::IMAGE_HEADER);
    // Fewer than five bytes cannot hold a patch header, so a shorter tail is ignored.
    while (at + 5 <= size) {
        const std::size_t offset = u24(data + at) % fuzz::IMAGE_SIZE;
        std::size_t length = data[at + 3] | (data[at + 4] << 8);
        at += 5;
        // Only the bytes really copied are consumed: offset 0x1FFFF0 with length 0x40 is cut to
        // 0x10 bytes, and parsing resumes right after them as if a new patch began there.
        length = std::min({length, size - at, fuzz::IMAGE_SIZE - offset});
        std::copy(data + at, data + at + length, image.begin() + static_cast<std::ptrdiff_t>(offset));
        if (in.touched.empty()) in.first_patch = std::span(data + at, length);
        in.touched.emplace_back(offset, length);
        at += length;
    }
    return in;
}

void check_template(std::span<const std::uint8_t> image, int layout) {
    kavra::resources::StadiumTemplate t;
    // After a refusal t holds no result, so the size checks below apply only to a successful read.
    if (!fuzz::refuses_cleanly("read_template", [&] { t = resources::read_template(image, layout); })) return;
    fuzz::check(layout >= 0 && layout < resources::BASE_LAYOUTS, "read_template accepted a layout outside 0-7");
    for (int layer = 0; layer < 2; ++layer)
        fuzz::check(t.metatiles[layer].size() == 8192 && t.world_maps[layer].size() == 4096,
                    "read_template returned tables of the wrong size");
}

void check_previews(std::span<const std::uint8_t> image, int layout) {
    resources::PreviewResources p;
    if (!fuzz::refuses_cleanly("read_preview_resources", [&] { p = resources::read_preview_resources(image, layout); }))
        return;
    fuzz::check(image.size() >= resources::PREVIEW_IMAGE_MINIMUM, "preview resources read from a short image");
    fuzz::check(p.vram.size() == resources::VRAM_SIZE && p.cgram.size() == resources::CGRAM_SIZE,
                "read_preview_resources returned memories of the wrong size");
}

void check_decompressor(std::span<const std::uint8_t> stream) {
    // The small maximum makes the limit bite on streams that fit the normal allocation. A refusal
    // at the first maximum must not skip the second, hence the continue.
    for (const std::size_t maximum : {resources::RESOURCE_MAXIMUM, std::size_t{64}}) {
        resources::Decompressed d;
        if (!fuzz::refuses_cleanly("_decompress", [&] { d = resources::_decompress(stream, 0, maximum); }))
            continue;
        fuzz::check(d.data.size() <= maximum, "_decompress emitted past its allocation");
    }
}

// Each reader has its own guard, so a refusal by one still lets the others run.
void check_teams(const cartridge::Image& rom, int team, int slot) {
    fuzz::refuses_cleanly("roster_base", [&] { cartridge::roster_base(rom, team); });
    fuzz::refuses_cleanly("read_team", [&] {
        const Json t = cartridge::read_team(rom, team);
        fuzz::check(t.is_object() && t["players"].is_array(), "read_team returned no player list");
    });
    fuzz::refuses_cleanly("formation_label", [&] { cartridge::formation_label(rom, team); });
    for (const bool away : {false, true}) {
        fuzz::refuses_cleanly("kit_offset", [&] { cartridge::kit_offset(rom, team, away); });
        fuzz::refuses_cleanly("read_kit", [&] { cartridge::read_kit(rom, team, away); });
    }
    fuzz::refuses_cleanly("read_stadium", [&] { cartridge::read_stadium(rom, slot); });
    fuzz::refuses_cleanly("team_count", [&] { cartridge::team_count(rom); });
    fuzz::refuses_cleanly("stadium_count", [&] { cartridge::stadium_count(rom); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::uint8_t> image(fuzz::IMAGE_SIZE, 0);
    static const auto dump = fuzz::scratch() / "dump.sfc";

    const Input in = apply(image, data, size);
    const auto reads = [&](fuzz::Reader r) { return in.reader == r; };
    // The decompressor on a stream of its own: the first patch's bytes.
    if (reads(fuzz::READ_DECOMPRESSOR)) check_decompressor(in.first_patch);

    const std::span<const std::uint8_t> view = std::span<const std::uint8_t>(image).first(in.size);
    if (reads(fuzz::READ_TEMPLATE)) check_template(view, in.layout);
    if (reads(fuzz::READ_PREVIEWS)) check_previews(view, in.layout);

    if (reads(fuzz::READ_TEAMS) || reads(fuzz::READ_SUMMARY)) {
        const auto read = [&](const cartridge::Image& rom) {
            if (reads(fuzz::READ_TEAMS)) check_teams(rom, in.team, in.layout);
            else fuzz::refuses_cleanly("summary", [&] { cartridge::summary(rom); });
        };
        // A full-size run passes the static buffer without copying 2 MiB; a cut run needs an Image
        // of its own that really ends at in.size.
        if (in.size == fuzz::IMAGE_SIZE) read(image);
        else read(cartridge::Image(view.begin(), view.end()));
    }

    if (reads(fuzz::READ_FILE)) {
        // The file reader refuses the (small) input itself as too small.
        fuzz::write_bytes(dump, fuzz::as_text(data, size));
        const bool loaded = fuzz::refuses_cleanly("load_rom", [&] { cartridge::load_rom(dump); });
        fuzz::check(!loaded || size >= cartridge::ROM_SIZE_MIN, "load_rom accepted a file shorter than a cartridge");
    }

    // Clearing just the touched ranges avoids wiping 2 MiB per run. Overlapping patches are zeroed
    // twice without harm, but a range left out would leak into later inputs and make a crash hard
    // to replay.
    for (const auto& [offset, length] : in.touched)
        std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(offset), length, 0);
    return 0;
}
