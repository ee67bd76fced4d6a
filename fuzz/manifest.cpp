// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork manifest reader and compiler. Input: the manifest text, a line
// "--8<--", then the bytes of the one file "f.bmp" beside it (the folder also
// holds zero-filled layer files under layers/). The reader returns or raises
// kavra::Error; the compiler never raises, and compiling twice gives the same
// result.
#include "fuzz_support.hpp"

#include "profile/stadium_assets.hpp"

using namespace kavra;

namespace {

std::filesystem::path make_folder() {
    const auto folder = fuzz::fresh_folder("artwork");
    std::filesystem::create_directories(folder / "layers");
    for (const char* stem : {"layers/bg1", "layers/bg2"}) {
        fuzz::write_bytes(folder / (std::string(stem) + ".meta"), std::string(8192, '\0'));
        fuzz::write_bytes(folder / (std::string(stem) + ".map"), std::string(4096, '\0'));
    }
    return folder;
}

bool same(const profile::CompiledAssets& a, const profile::CompiledAssets& b) {
    return a.geometry.metatiles == b.geometry.metatiles && a.geometry.world_maps == b.geometry.world_maps &&
           a.geometry.page_dimensions == b.geometry.page_dimensions &&
           a.geometry.diagnostics == b.geometry.diagnostics && a.tile_writes == b.tile_writes &&
           a.palette == b.palette && a.hd == b.hd && a.dependencies == b.dependencies && a.preview == b.preview &&
           a.diagnostics == b.diagnostics;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto folder = make_folder();
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    fuzz::write_bytes(folder / "stadium.json", parts[0]);
    fuzz::write_bytes(folder / "f.bmp", parts[1]);

    Json manifest;
    if (!fuzz::refuses_cleanly("read_manifest", [&] { manifest = profile::read_manifest(folder / "stadium.json"); }))
        return 0;

    profile::CompiledAssets first, second;
    fuzz::never_raises("compile_manifest", [&] { first = profile::compile_manifest(manifest, folder); });
    fuzz::never_raises("compile_manifest", [&] { second = profile::compile_manifest(manifest, folder); });
    fuzz::check(same(first, second), "the same manifest compiled twice gave two results");
    for (const auto& write : first.tile_writes)
        fuzz::check(write.data.size() % profile::CHARACTER_BYTES == 0, "a tile upload of part of a character");
    if (first.palette && first.diagnostics.empty())
        fuzz::check(first.palette->size() % 32 == 0, "a palette of part of a bank");
    return 0;
}
