// SPDX-License-Identifier: GPL-3.0-or-later
// kavra-mod render: draws a stadium of a pack as the editor's "Preview compiled
// stadium" does, with the base layout's graphics from the user's dump.
#include "picture_subcommands.hpp"
#include "subcommand.hpp"

#include "base/json.hpp"
#include "base/report.hpp"
#include "base/text.hpp"
#include "cartridge/cartridge.hpp"
#include "geometry/artwork_preview.hpp"
#include "image/decode.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {
namespace fs = std::filesystem;
using kavra::Json;

// Draws one stadium of a pack into a PNG. The options are parsed first; then the dump and pack are
// loaded, the stadium's profile is compiled, and its artwork manifest too if it names one. The
// region is worked out from the compiled geometry, and the scene is drawn and written last.
// Findings about the profile go to stderr and end the run only if no compiled profile comes back.
constexpr const char* kUsage =
    "usage: kavra-mod render DUMP PACK --stadium I [--layer combined|bg1|bg2]\n"
    "       [--region whole|camera|left-goal|center|right-goal|L,T,W,H] -o OUT.png\n";

struct Options {
    fs::path dump, pack, out;
    // -1 means not given; parse_options refuses options that still hold it.
    int stadium = -1;
    // Keeps its initial value for "combined"; bg1 sets 0 and bg2 sets 1.
    kavra::geometry::LayerChoice layer;
    std::string region = "whole";
};

std::optional<int> parse_int(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number. Empty text is refused as well, which catches the gap in a
    // region such as "0,,8,8".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives nothing for any bad or missing word, so run_render has one place that prints the usage.
std::optional<Options> parse_options(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> positional;
    bool have_out = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option at the very end has no value; it then falls through to the dash test below and
        // is refused.
        const bool has_value = i + 1 < args.size();
        if (arg == "--stadium" && has_value) {
            const auto index = parse_int(args[++i]);
            if (!index || *index < 0) return std::nullopt;
            options.stadium = *index;
        } else if (arg == "--layer" && has_value) {
            const std::string& name = args[++i];
            if (name == "bg1") options.layer = 0;
            else if (name == "bg2") options.layer = 1;
            else if (name != "combined") return std::nullopt;
        } else if (arg == "--region" && has_value) {
            options.region = args[++i];
        } else if (arg == "-o" && has_value) {
            options.out = args[++i];
            have_out = true;
        } else if (arg.starts_with("-")) {
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    // The dump, the pack, the stadium and the output file are all required; layer and region have
    // defaults.
    if (positional.size() != 2 || options.stadium < 0 || !have_out) return std::nullopt;
    options.dump = positional[0];
    options.pack = positional[1];
    return options;
}

// A named region of the editor's preview, or "L,T,W,H" in background pixels.
std::optional<kavra::geometry::Region> region_of(const std::string& text, int length, int width) {
    // Names are tried first, and any other text is read as numbers. A named region depends on the
    // pitch's length and width, a numeric one does not.
    if (const auto choice = kavra::geometry::region_choice_from_name(text)) return kavra::geometry::preview_region(*choice, length, width);
    std::vector<int> values;
    std::size_t start = 0;
    // Each turn reads the piece up to the next comma, and the piece without one is the last:
    // "0,0,256,224" gives four values. A trailing comma leaves an empty last piece, which is an
    // error.
    while (true) {
        const std::size_t comma = text.find(',', start);
        const auto value = parse_int(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!value) throw kavra::Error("Preview region must have positive integer dimensions");
        values.push_back(*value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != 4) throw kavra::Error("Preview region must have positive integer dimensions");
    return kavra::geometry::Region{values[0], values[1], values[2], values[3]};
}

int run_render(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::printf("%s", kUsage);
        return 0;
    }
    const auto options = parse_options(args);
    if (!options) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const kavra::cartridge::Image rom = kavra::cartridge::load_rom(options->dump);
    const Json pack = kavra::pack::load(options->pack);
    // Asset names in the profile are resolved against the pack's folder, so it must not depend on
    // a bare file name having no parent.
    const fs::path pack_dir = fs::absolute(options->pack).parent_path();

    const Json* found = options->stadium < 0 ? nullptr : kavra::pack::stadium_at(pack, static_cast<std::size_t>(options->stadium));
    if (!found) {
        std::fprintf(stderr, "The pack has no stadium %d\n", options->stadium);
        return 1;
    }
    const Json& stadium = *found;

    std::vector<kavra::Diagnostic> findings;
    std::optional<Json> compiled = kavra::profile::profile_to_compile(stadium, pack_dir, findings);
    for (const kavra::Diagnostic& finding : findings) {
        // Findings carry paths that start at the stadium; the prefix makes them start at the pack,
        // so for stadium 2 the path begins with stadiums and 2.
        const kavra::JsonPath where = finding.prefixed({"stadiums", options->stadium}).path();
        std::fprintf(stderr, "%s: %s\n", kavra::dotted(where).c_str(), finding.message().c_str());
    }
    if (!compiled) {
        // With no profile and no findings the run would otherwise fail without a word.
        if (findings.empty()) std::fprintf(stderr, "Stadium %d has no stadium_id\n", options->stadium);
        return 1;
    }
    const Json& profile = *compiled;

    // Stays empty when the profile names no artwork. It is declared out here because the drawing
    // call below takes a pointer to it.
    std::optional<kavra::profile::CompiledAssets> assets;
    if (const Json* artwork = kavra::member(profile, "artwork")) {
        const fs::path manifest_path = kavra::profile::resolve_asset(pack_dir, *artwork);
        assets = kavra::profile::compile_manifest(kavra::profile::read_manifest(manifest_path),
                                                         manifest_path.parent_path());
    }
    const Json& geometry = profile["geometry"];
    // The sizes come from the compiled profile, so this can't move above the compile step.
    const auto region = region_of(options->region, geometry["length_units"].get<int>(), geometry["width_units"].get<int>());
    const kavra::Raster picture =
        kavra::geometry::preview_artwork_scene(rom, profile, assets ? &*assets : nullptr, options->layer, region);
    // Writing comes last, so a failure in an earlier step leaves the output path untouched.
    kavra::image::write_png(options->out, picture);
    std::printf("%s\n", kavra::format("%d x %d native pixels -> %s", picture.width(), picture.height(),
                                      options->out.string().c_str())
                            .c_str());
    return 0;
}

}  // namespace

KAVRA_SUBCOMMAND("render", kavra::cli::picture_help("render"), run_render);
