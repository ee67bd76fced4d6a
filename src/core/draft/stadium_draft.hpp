// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The authoring state of one stadium's profile. Typed values are kept as the
// user typed them and reach the pack only when the whole profile stays valid;
// a dragged pitch edge is one undo step. The profile itself always lives in
// the pack: every view below is read from the document each time, because an
// undo replaces the objects inside the pack.
#include "base/error.hpp"
#include "base/json.hpp"
#include "base/report.hpp"
#include "pack/history.hpp"
#include "profile/manifest_cache.hpp"
#include "profile/stadium_profile.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavra::draft {

// attach_artwork's refusal: the findings of the profile with that artwork
// (paths from stadium_profile), their messages one per line as what().
struct ArtworkRefused : Error {
    explicit ArtworkRefused(std::vector<Diagnostic> found);
    std::vector<Diagnostic> diagnostics;
};

class StadiumDraft {
public:
    StadiumDraft(pack::Document& document, int index, std::optional<std::filesystem::path> pack_dir = std::nullopt);

    pack::Document& document;
    // The stadium's position in the pack's "stadiums"; kept current by the editor.
    int index;
    // The saved pack's folder; the current working directory stands in while unset.
    std::optional<std::filesystem::path> pack_dir;

    // Field name -> text last typed or dragged into it, in the order first typed.
    const std::vector<std::pair<std::string, std::string>>& raw() const { return raw_; }
    std::optional<std::string> raw_text(std::string_view field) const;
    bool dragging() const { return dragging_; }
    // Keeps the attached artwork's compilation while its files stay unchanged;
    // diagnostics() and the workspace's atlas compile through it.
    const std::shared_ptr<profile::ManifestCache> artwork_cache =
        std::make_shared<profile::ManifestCache>();

    // The stadium at `index` (nullptr when there is none), its profile and the
    // profile's geometry (nullptr when absent or not an object).
    const Json* stadium() const;
    const Json* profile() const;
    const Json* geometry() const;
    // (stadiums, index, stadium_profile)
    JsonPath prefix() const;

    // Replaces the profile with the layout's template profile: one undo step.
    // Throws Error "Choose an original layout from 0 to 7".
    void enable_profile(const Json& base);
    // Points the profile at an artwork manifest (relative to the pack folder,
    // forward slashes) after validating the stadium with it: one undo step.
    // Throws Error with the refusal (ArtworkRefused when it is the profile's
    // findings), the pack unchanged.
    void attach_artwork(const std::string& name);
    // Remembers `text` for a geometry field and writes its value when it is a
    // run of digits and the profile stays valid. Throws Error "Unknown geometry
    // field" for other fields. True when the value was written.
    bool set_text(std::string_view field, const std::string& text);

    // The errors of typed texts that cannot be accepted, first and alone; when
    // there are none, the stadium's own profile findings. Paths start with
    // (stadiums, index).
    std::vector<Diagnostic> diagnostics() const;
    bool ready_for_test() const;

    // The values a drag of `field` (length_units or width_units) may take: the
    // ones the profile rules accept on the profile's layout (for the width,
    // only the template's own); nothing without a profile on a layout 0-7.
    std::optional<profile::UnitRange> drag_range(std::string_view field) const;

    // A drag is one edit transaction of the document.
    void begin_drag();
    // Snaps `value` to the 32-unit grid (halves to the even multiple), sets it
    // as typed text and returns it. Throws Error "Only pitch dimensions can be
    // dragged" for fields other than length_units and width_units.
    long long drag_dimension(std::string_view field, double value);
    void end_drag();
    // Rolls the pack back to its state at begin_drag and forgets typed texts.
    void cancel_drag();

    // Restores the base layout's length, width and camera values (other keys
    // and the artwork stay): one undo step. Does nothing without a profile.
    void reset_geometry();

private:
    std::filesystem::path validation_dir() const;
    std::vector<Diagnostic> judge_raw_text(std::string_view field, const std::string& text) const;
    void remember(std::string_view field, const std::string& text);

    std::vector<std::pair<std::string, std::string>> raw_;
    bool dragging_ = false;
};

// The editable geometry fields: length_units, width_units and the camera fields.
bool is_geometry_field(std::string_view field);
bool is_camera_field(std::string_view field);

}  // namespace kavra::draft
