// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a stadium's `stadium_profile`: the stock layouts a new ground
// is built on, the safe path rule for every file a pack or artwork names, and
// the validation shared by the pack checker and the editor.
#include "base/json.hpp"
#include "base/report.hpp"

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace kavra::profile {
class ManifestCache;
}

namespace kavra::profile {

using kavra::Diagnostic;

// One stock layout: its pitch size in engine units and its camera bounds.
struct LayoutTemplate {
    int length_units;
    int width_units;
    int min_y;
    int max_y;
    int left_shear_anchor;
    int max_x_cap;
    int right_shear_anchor;

    // The camera bounds in the order of CAMERA_FIELDS.
    constexpr std::array<int, 5> camera() const {
        return {min_y, max_y, left_shear_anchor, max_x_cap, right_shear_anchor};
    }
};

inline constexpr int LAYOUT_COUNT = 8;
inline constexpr int MIN_LENGTH_UNITS = 1536;
inline constexpr int MIN_WIDTH_UNITS = 512;
inline constexpr int UNIT_GRID = 32;

// Indexed by base layout 0-7.
inline constexpr std::array<LayoutTemplate, LAYOUT_COUNT> TEMPLATES = {{
    {1792, 576, 96, 672, 256, 2368, 2000},
    {1856, 640, 96, 704, 192, 2464, 2000},
    {1984, 704, 64, 736, 192, 2688, 2304},
    {2048, 640, 64, 736, 192, 2688, 2304},
    {1920, 640, 96, 704, 192, 2560, 2304},
    {1920, 576, 128, 640, 192, 2464, 2000},
    {1792, 704, 64, 736, 192, 2464, 2000},
    {2176, 704, 64, 704, 192, 2880, 2368},
}};

// The pitch lengths or widths, in engine units, a layout accepts: the
// multiples of UNIT_GRID from `least` to `most`, its template's own.
struct UnitRange {
    int least;
    int most;
};
inline constexpr UnitRange length_range(const LayoutTemplate& layout) { return {MIN_LENGTH_UNITS, layout.length_units}; }
inline constexpr UnitRange width_range(const LayoutTemplate& layout) { return {MIN_WIDTH_UNITS, layout.width_units}; }
// Of those widths, the ones a layout takes: its template's own, until other
// widths have a verified net and scenery envelope.
inline constexpr UnitRange verified_width_range(const LayoutTemplate& layout) {
    return {layout.width_units, layout.width_units};
}

inline constexpr std::array<std::string_view, 5> CAMERA_FIELDS = {
    "min_y", "max_y", "left_shear_anchor", "max_x_cap", "right_shear_anchor"};

// The absolute, fully resolved path (links followed) of an existing regular
// file named by `name` inside `directory`. Throws kavra::Error with one of:
// "Use a nonempty relative path with forward slashes", "Asset must stay inside
// the pack directory", "Asset resolves outside the pack directory", "Asset file
// does not exist".
std::filesystem::path resolve_asset(const std::filesystem::path& directory, const Json& name);

// The profile findings of one stadium (all errors), in the order found; empty
// when the stadium has no profile or an acceptable one. Attached artwork is
// read from `directory` and compiled; its findings come under
// (stadium_profile, artwork). Never throws for bad content.
std::vector<Diagnostic> validate_profile(const Json& stadium, const std::filesystem::path& directory);
// The same, compiling the artwork through `cache` (the same findings).
std::vector<Diagnostic> validate_profile(const Json& stadium, const std::filesystem::path& directory,
                                         profile::ManifestCache* cache);

// Attaching artwork: `stadium` with its profile pointing at `reference` (a
// manifest relative to `directory`), when the profile rules accept it so;
// otherwise throws Error with their messages, one a line. Throws too when the
// stadium has no profile object. `stadium` is not changed.
Json with_artwork(const Json& stadium, const std::filesystem::path& directory, const std::string& reference);

// Runs validate_profile over every stadium of `pack` and adds each finding,
// located under (stadiums, index), to report.errors as "dotted.path: message"
// and to report.diagnostics.
// With `cache`, profiles with artwork are judged again only when they or a
// file they read changed.
class ProfileCache;
void validate_pack_data(const Json& pack, const std::filesystem::path& directory, Report& report,
                        ProfileCache* cache = nullptr);

// The initial profile of a stock layout: version 1, base_layout, geometry with
// the template's length_units, width_units and all five camera bounds. Throws
// kavra::Error "Choose an original layout from 0 to 7" unless `base` is an
// integer from 0 to 7.
Json template_profile(const Json& base);
Json template_profile(int base);

// The profile a stadium is compiled with: its own `stadium_profile` when the
// rules find nothing in it (else nothing, with the findings in `findings`), or
// the template profile of its stock layout (stadium_id modulo 8) when it has
// none. Nothing, with no findings, for a stadium with neither a profile nor a
// whole stadium_id.
std::optional<Json> profile_to_compile(const Json& stadium, const std::filesystem::path& directory,
                                       std::vector<Diagnostic>& findings);

}  // namespace kavra::profile
