// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/stadium_profile.hpp"

#include "base/error.hpp"
#include "profile/manifest_cache.hpp"
#include "profile/profile_cache.hpp"
#include "profile/stadium_assets.hpp"

#include <string>

namespace kavra::profile {
namespace fs = std::filesystem;

namespace {

// Checks a stadium's profile against the stock layout it names, and builds the starting profile of
// such a layout. validate_profile hands the profile to a ProfileChecker, which appends findings to
// one vector and goes on past a bad field, stopping early only where later rules need a base
// layout or a geometry object. Artwork comes last: its manifest is resolved, compiled and compared
// with the profile. with_artwork applies these rules to a changed copy, and validate_pack_data
// gathers the findings for a whole pack.
constexpr char CHOOSE_LAYOUT[] = "Choose an original layout from 0 to 7";
constexpr std::int64_t MAX_UNSIGNED_16 = 65535;

// Refers to the caller's vector, so it must not outlive that vector. A null cache is allowed: the
// artwork is then read and compiled directly.
class ProfileChecker {
public:
    ProfileChecker(std::vector<Diagnostic>& out, profile::ManifestCache* cache) : cache_(cache), out_(out) {}

    // Takes a path relative to the profile and puts "stadium_profile" in front; an empty path
    // therefore points at the profile itself.
    void error(JsonPath path, std::string message) {
        JsonPath full{"stadium_profile"};
        full.insert(full.end(), path.begin(), path.end());
        out_.push_back(Diagnostic::error(std::move(full), std::move(message)));
    }

    void check(const Json& profile, const fs::path& directory) {
        if (!profile.is_object()) {
            error({}, "Profile must be an object");
            return;
        }
        const Json* version = member(profile, "version");
        // No later rule depends on the version, so checking goes on and its error can appear
        // beside others.
        if (!version || whole_value(*version) != 1) error({"version"}, "Only stadium profile version 1 is supported");

        const auto base = whole_member(profile, "base_layout");
        // The number indexes TEMPLATES below, so it has to be proven in range first. Without a
        // layout there are no limits to judge the geometry by, hence the early return.
        if (!base || *base < 0 || *base >= LAYOUT_COUNT) {
            error({"base_layout"}, CHOOSE_LAYOUT);
            return;
        }
        const Json* geometry = member(profile, "geometry");
        if (!geometry || !geometry->is_object()) {
            error({"geometry"}, "Geometry must be an object");
            return;
        }
        const LayoutTemplate& layout = TEMPLATES[*base];
        check_units(*geometry, "length_units", length_range(layout));
        check_units(*geometry, "width_units", width_range(layout));
        // Narrower than the check before it. On layout 0 a width of 544 lies on the grid and
        // within 512 to 576, yet is refused here because only 576 is verified. A width that is no
        // whole number was reported by check_units and is passed over.
        const UnitRange verified = verified_width_range(layout);
        if (const auto width = whole_member(*geometry, "width_units");
            width && (*width < verified.least || *width > verified.most))
            error({"geometry", "width_units"}, "Changed width requires a verified net and scenery envelope");
        check_camera(*geometry, layout);
        if (const Json* artwork = member(profile, "artwork"))
            check_artwork(*artwork, static_cast<int>(*base), *geometry, directory);
    }

private:
    // Both limits are themselves accepted. On layout 0 a length of 1700 lies between 1536 and 1792
    // but is refused, since 1700 % 32 is 4; 1696 passes.
    void check_units(const Json& geometry, const char* key, UnitRange range) {
        const auto value = whole_member(geometry, key);
        if (!value) {
            error({"geometry", key}, "Use an integer number of engine units");
        } else if (*value < range.least || *value > range.most || *value % UNIT_GRID != 0) {
            error({"geometry", key}, "Use a multiple of 32 between " + std::to_string(range.least) + " and " +
                                         std::to_string(range.most));
        }
    }

    // The camera is optional, and so is each of its fields: only fields that are present are
    // judged, so a partial camera passes if its values match the template.
    void check_camera(const Json& geometry, const LayoutTemplate& layout) {
        const Json* camera = member(geometry, "camera");
        if (!camera) return;
        if (!camera->is_object()) {
            error({"geometry", "camera"}, "Camera must be an object");
            return;
        }
        const std::array<int, 5> bounds = layout.camera();
        for (const auto& [key, value] : camera->items()) {
            const JsonPath at{"geometry", "camera", key};
            std::size_t field = 0;
            while (field < CAMERA_FIELDS.size() && CAMERA_FIELDS[field] != key) ++field;
            // This test must come first: an unmatched key leaves `field` one past the end, where
            // `bounds` has no element.
            if (field == CAMERA_FIELDS.size()) {
                error(at, "Unknown camera field");
            } else if (const auto number = whole_member(*camera, key);
                       !number || *number < 0 || *number > MAX_UNSIGNED_16) {
                error(at, "Use an unsigned 16-bit integer");
            } else if (*number != bounds[field]) {
                // On layout 0 the template's max_y is 672, so 700 ends here while 70000 already
                // failed the 16-bit test above.
                error(at, "Custom camera bounds require verified map coverage");
            }
        }
    }

    // The manifest must load before anything is compared, so a failure to resolve or read it gives
    // a single error on the artwork and ends the check.
    void check_artwork(const Json& name, int base, const Json& geometry, const fs::path& directory) {
        const JsonPath prefix{"stadium_profile", "artwork"};
        fs::path path;
        Json manifest;
        std::shared_ptr<const profile::ManifestResult> kept;
        try {
            path = resolve_asset(directory, name);
            if (cache_) kept = cache_->compile(path);
            else manifest = profile::read_manifest(path);
        } catch (const Error& failure) {
            out_.push_back(Diagnostic::error(prefix, failure.what()));
            return;
        }
        if (kept) manifest = kept->manifest;
        // Files named by the manifest are looked up beside the manifest itself, which may lie in a
        // subfolder of `directory`.
        const profile::CompiledAssets compiled =
            kept ? kept->compiled : profile::compile_manifest(manifest, path.parent_path());
        if (manifest.is_object()) {
            // A manifest without a whole base_layout also counts as a mismatch, because an empty
            // optional never equals `base`.
            if (whole_member(manifest, "base_layout") != base)
                error({"artwork", "base_layout"}, "Artwork must use the profile base layout");
            const Json* built_for = member(manifest, "geometry");
            if (built_for && built_for->is_object()) {
                for (const char* field : {"length_units", "width_units"}) {
                    const Json* built = member(*built_for, field);
                    const Json* wanted = member(geometry, field);
                    // With a member missing, the pointers are compared instead: both null counts
                    // as the same, only one null as different.
                    const bool same = built && wanted ? *built == *wanted : built == wanted;
                    if (!same)
                        error({"artwork", "geometry", field}, "Recompile artwork pitch maps after changing geometry");
                }
            }
        }
        // The compiler's paths start at the manifest, so they are moved under the artwork; they
        // follow the mismatch errors above.
        for (const Diagnostic& finding : compiled.diagnostics) out_.push_back(finding.prefixed(prefix));
    }

    profile::ManifestCache* cache_;
    std::vector<Diagnostic>& out_;
};

}  // namespace

std::vector<Diagnostic> validate_profile(const Json& stadium, const fs::path& directory) {
    return validate_profile(stadium, directory, nullptr);
}

std::vector<Diagnostic> validate_profile(const Json& stadium, const fs::path& directory,
                                         profile::ManifestCache* cache) {
    std::vector<Diagnostic> out;
    if (!stadium.is_object()) {
        out.push_back(Diagnostic::error({}, "Stadium must be an object"));
        return out;
    }
    if (const Json* profile = member(stadium, "stadium_profile")) ProfileChecker(out, cache).check(*profile, directory);
    return out;
}

Json with_artwork(const Json& stadium, const fs::path& directory, const std::string& reference) {
    const Json* profile = member(stadium, "stadium_profile");
    if (!profile || !profile->is_object()) throw Error("The stadium has no stadium profile; give it one first");
    Json candidate = stadium;
    candidate["stadium_profile"]["artwork"] = reference;
    std::string problems;
    // The whole profile is judged, so an error that has nothing to do with the artwork also blocks
    // attaching it.
    for (const Diagnostic& d : validate_profile(candidate, directory))
        problems += (problems.empty() ? "" : "\n") + d.message();
    if (!problems.empty()) throw Error(problems);
    return candidate;
}

// A pack that is no object, or has no `stadiums` array, adds nothing to the report and leaves the
// cache unswept.
void validate_pack_data(const Json& pack, const fs::path& directory, Report& report, ProfileCache* cache) {
    if (!pack.is_object()) return;
    const Json* stadiums = member(pack, "stadiums");
    if (!stadiums || !stadiums->is_array()) return;
    int index = 0;
    for (const Json& stadium : *stadiums) {
        // A bad version in the second stadium is thus located at stadiums, 1, stadium_profile,
        // version.
        const JsonPath prefix{"stadiums", index};
        for (const Diagnostic& finding :
             cache ? cache->validate(stadium, directory) : validate_profile(stadium, directory)) {
            Diagnostic located = finding.prefixed(prefix);
            // Must come before the push_back, which moves `located` away.
            report.error(dotted(located.path()), located.message(), located.path());
            report.diagnostics.push_back(std::move(located));
        }
        ++index;
    }
    if (cache) cache->sweep();
}

// Uses the same TEMPLATES row and field order that the checker compares with, so a fresh profile
// meets its rules. Base 0 gives length 1792, width 576 and a min_y of 96.
Json template_profile(int base) {
    if (base < 0 || base >= LAYOUT_COUNT) throw Error(CHOOSE_LAYOUT);
    const LayoutTemplate& layout = TEMPLATES[base];
    Json camera = Json::object();
    const std::array<int, 5> bounds = layout.camera();
    for (std::size_t i = 0; i < CAMERA_FIELDS.size(); ++i) camera[std::string(CAMERA_FIELDS[i])] = bounds[i];
    Json geometry = Json::object();
    geometry["length_units"] = layout.length_units;
    geometry["width_units"] = layout.width_units;
    geometry["camera"] = std::move(camera);
    Json profile = Json::object();
    profile["version"] = 1;
    profile["base_layout"] = base;
    profile["geometry"] = std::move(geometry);
    return profile;
}

Json template_profile(const Json& base) {
    const auto value = whole_value(base);
    // Tested before narrowing to int, so a large number cannot wrap into the accepted range.
    if (!value || *value < 0 || *value >= LAYOUT_COUNT) throw Error(CHOOSE_LAYOUT);
    return template_profile(static_cast<int>(*value));
}

}  // namespace kavra::profile
