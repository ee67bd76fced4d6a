// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/stadium_draft.hpp"

#include "base/error.hpp"
#include "pack/item_id.hpp"
#include "profile/stadium_profile.hpp"

#include <algorithm>
#include <cmath>

namespace kavra::draft {

namespace fs = std::filesystem;
using profile::CAMERA_FIELDS;
using profile::template_profile;
using profile::validate_profile;

namespace {

// Beyond this every value fails the profile rules alike, so larger typed
// numbers are held at it instead of overflowing.
constexpr long long TYPED_VALUE_CEILING = 1'000'000'000'000'000LL;

// The value of a run of the digits 0-9 (leading zeros allowed), or nothing.
std::optional<long long> digits_value(const std::string& text) {
    // Without this an empty text would pass the loop untouched and count as 0.
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The held value is at most 10^15, so the next step reaches at most 10^16 + 9, well inside
        // a long long, however many digits follow.
        value = std::min(TYPED_VALUE_CEILING, value * 10 + (c - '0'));
    }
    return value;
}

// Where a field lives below the profile.
JsonPath field_path(std::string_view field) {
    if (is_camera_field(field)) return {"geometry", "camera", std::string(field)};
    return {"geometry", std::string(field)};
}

// Takes the head by value, so the caller's path is untouched: {stadiums, 2, stadium_profile} with
// {geometry, camera} gives the five-part path.
JsonPath joined(JsonPath head, const JsonPath& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The profile without its artwork and with one field set, as validated for a
// typed value. A geometry or camera that is not an object is left for the
// rules to refuse.
Json profile_with(const Json& profile, std::string_view field, long long value) {
    Json copy = profile;
    copy.erase("artwork");
    Json* geometry = member(copy, "geometry");
    if (!geometry || !geometry->is_object()) return copy;
    if (!is_camera_field(field)) {
        (*geometry)[std::string(field)] = value;
        return copy;
    }
    // A profile without a camera gets an empty one in the copy, so that its first camera value can
    // be judged at all.
    if (!geometry->contains("camera")) (*geometry)["camera"] = Json::object();
    Json& camera = (*geometry)["camera"];
    if (camera.is_object()) camera[std::string(field)] = value;
    return copy;
}

// validate_profile takes a stadium, so the profile is wrapped in a bare one. The paths it reports
// therefore start at stadium_profile, and callers put the stadium's place in front.
std::vector<Diagnostic> validate_alone(const Json& profile, const fs::path& directory) {
    Json stadium = Json::object();
    stadium["stadium_profile"] = profile;
    return validate_profile(stadium, directory);
}

std::string messages_of(const std::vector<Diagnostic>& diagnostics) {
    std::string text;
    for (const Diagnostic& d : diagnostics) text += (text.empty() ? "" : "\n") + d.message();
    return text;
}

}  // namespace

// The base is initialised before the member, so messages_of reads the findings before they are
// moved away.
ArtworkRefused::ArtworkRefused(std::vector<Diagnostic> found) : Error(messages_of(found)), diagnostics(std::move(found)) {}

bool is_camera_field(std::string_view field) {
    return std::find(CAMERA_FIELDS.begin(), CAMERA_FIELDS.end(), field) != CAMERA_FIELDS.end();
}

bool is_geometry_field(std::string_view field) {
    return field == "length_units" || field == "width_units" || is_camera_field(field);
}

// Holds the document by reference, so the document must outlive the draft.
StadiumDraft::StadiumDraft(pack::Document& document_, int index_, std::optional<fs::path> pack_dir_)
    : document(document_), index(index_), pack_dir(std::move(pack_dir_)) {}

std::optional<std::string> StadiumDraft::raw_text(std::string_view field) const {
    for (const auto& [name, text] : raw_)
        if (name == field) return text;
    return std::nullopt;
}

// The negative test comes before the cast, which would turn -1 into a huge position.
const Json* StadiumDraft::stadium() const {
    return index < 0 ? nullptr : pack::stadium_at(document.pack(), static_cast<std::size_t>(index));
}

// The pointer leads into the document's pack, so fetch it again after an edit or undo rather than
// keeping it.
const Json* StadiumDraft::profile() const {
    const Json* s = stadium();
    const Json* p = s ? member(*s, "stadium_profile") : nullptr;
    return p && p->is_object() ? p : nullptr;
}

const Json* StadiumDraft::geometry() const {
    const Json* p = profile();
    const Json* g = p ? member(*p, "geometry") : nullptr;
    return g && g->is_object() ? g : nullptr;
}

JsonPath StadiumDraft::prefix() const { return {"stadiums", index, "stadium_profile"}; }

fs::path StadiumDraft::validation_dir() const { return pack_dir ? *pack_dir : fs::current_path(); }

// A known field is overwritten in place and so keeps its position; only a new one goes to the end.
void StadiumDraft::remember(std::string_view field, const std::string& text) {
    for (auto& [name, held] : raw_)
        if (name == field) {
            held = text;
            return;
        }
    raw_.emplace_back(std::string(field), text);
}

// The template is built before the document is touched, so a refused layout leaves both the pack
// and the typed texts as they were.
void StadiumDraft::enable_profile(const Json& base) {
    document.set_value(prefix(), template_profile(base));
    raw_.clear();
}

void StadiumDraft::attach_artwork(const std::string& name) {
    if (!profile() || !pack_dir)
        throw Error("Save the pack and create an independent profile before attaching artwork");
    // Works on a copy, so a refusal leaves the pack alone. The stadium must exist here, since
    // profile() found one inside it.
    Json candidate = *stadium();
    candidate["stadium_profile"]["artwork"] = name;
    const std::vector<Diagnostic> found = validate_profile(candidate, *pack_dir);
    // Any finding refuses the artwork, a warning as much as an error.
    if (!found.empty()) throw ArtworkRefused(found);
    document.set_value(joined(prefix(), {"artwork"}), name);
}

bool StadiumDraft::set_text(std::string_view field, const std::string& text) {
    if (!is_geometry_field(field)) throw Error("Unknown geometry field");
    // Remembered before anything is judged, so a refused text stays in raw() and diagnostics() can
    // explain it while the pack keeps its last accepted value.
    remember(field, text);
    const Json* current = profile();
    const std::optional<long long> value = digits_value(text);
    if (!current || !value) return false;
    // The trial runs on a copy with the new value in place, and a single finding of any severity
    // keeps it out of the pack.
    if (!validate_alone(profile_with(*current, field, *value), validation_dir()).empty()) return false;
    if (is_camera_field(field)) {
        // Dereferencing geometry() relies on the validation above having refused a profile whose
        // geometry is no object. A missing camera is created first, so the value below has an
        // object to go into.
        const Json* camera = member(*geometry(), "camera");
        if (!camera || !camera->is_object())
            document.set_value(joined(prefix(), {"geometry", "camera"}), Json::object());
    }
    document.set_value(joined(prefix(), field_path(field)), *value);
    return true;
}

// Needs a profile, which it dereferences unchecked; diagnostics() calls it only when there is one.
std::vector<Diagnostic> StadiumDraft::judge_raw_text(std::string_view field, const std::string& text) const {
    const std::optional<long long> value = digits_value(text);
    if (!value) return {Diagnostic::error(joined(prefix(), field_path(field)), "Enter a whole engine-unit value")};
    std::vector<Diagnostic> found;
    // The findings start at stadium_profile and get the stadium's place in front; the error above
    // is built on prefix(), which already holds it.
    for (const Diagnostic& d : validate_alone(profile_with(*profile(), field, *value), validation_dir()))
        found.push_back(d.prefixed({"stadiums", index}));
    return found;
}

std::vector<Diagnostic> StadiumDraft::diagnostics() const {
    std::vector<Diagnostic> found;
    // Typed texts are judged only against a profile: without one nothing
    // typed can reach the pack, and there is nothing to judge them by.
    if (profile()) {
        for (const auto& [field, text] : raw_) {
            std::vector<Diagnostic> more = judge_raw_text(field, text);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    // While a typed text is refused, the pack still holds the older value, so findings about the
    // stored profile would not match what the user sees typed.
    if (!found.empty()) return found;
    const Json* s = stadium();
    for (const Diagnostic& d : validate_profile(s ? *s : Json(), validation_dir(), artwork_cache.get()))
        found.push_back(d.prefixed({"stadiums", index}));
    return found;
}

// Only errors block a test; warnings let it run, unlike set_text and attach_artwork, which refuse
// on any finding.
bool StadiumDraft::ready_for_test() const {
    const std::vector<Diagnostic> found = diagnostics();
    return std::none_of(found.begin(), found.end(), [](const Diagnostic& d) { return d.is_error(); });
}

std::optional<profile::UnitRange> StadiumDraft::drag_range(std::string_view field) const {
    const Json* current = profile();
    const Json* base = current ? member(*current, "base_layout") : nullptr;
    const std::optional<std::int64_t> number = base ? whole_value(*base) : std::nullopt;
    // Keeps the number inside the template table before it is cast to an unsigned index.
    if (!number || *number < 0 || *number >= profile::LAYOUT_COUNT) return std::nullopt;
    const profile::LayoutTemplate& layout = profile::TEMPLATES[static_cast<std::size_t>(*number)];
    if (field == "length_units") return profile::length_range(layout);
    if (field == "width_units") return profile::verified_width_range(layout);
    return std::nullopt;
}

// Writes made until end_drag or cancel_drag fall into this one open edit, so each begin_drag needs
// one of the two after it.
void StadiumDraft::begin_drag() {
    document.begin_edit();
    dragging_ = true;
}

long long StadiumDraft::drag_dimension(std::string_view field, double value) {
    if (field != "length_units" && field != "width_units") throw Error("Only pitch dimensions can be dragged");
    // nearbyint rounds halves to even, so a half step goes to the multiple of 64.
    const long long snapped = static_cast<long long>(std::nearbyint(value / 32.0)) * 32;
    // The result is ignored on purpose of the flow: a refused position is still remembered as text
    // and returned, while the pack keeps the last accepted one. A negative position is refused
    // too, as its minus sign is no digit.
    set_text(field, std::to_string(snapped));
    return snapped;
}

// Without a drag under way this does nothing, so a stray call cannot commit an edit the drag did
// not open.
void StadiumDraft::end_drag() {
    if (!dragging_) return;
    document.commit_edit();
    dragging_ = false;
}

// Asks the document, not the drag flag, whether an edit is open. Texts typed before the drag are
// forgotten along with the dragged ones.
void StadiumDraft::cancel_drag() {
    if (document.in_edit()) document.cancel_edit();
    dragging_ = false;
    raw_.clear();
}

void StadiumDraft::reset_geometry() {
    const Json* current = profile();
    if (!current) return;
    const Json base = current->contains("base_layout") ? (*current)["base_layout"] : Json();
    const Json stock = template_profile(base)["geometry"];
    const Json* existing = geometry();
    // Starts from the existing geometry, so keys other than length, width and camera survive the
    // reset.
    Json geometry_copy = existing ? *existing : Json::object();
    geometry_copy["length_units"] = stock["length_units"];
    geometry_copy["width_units"] = stock["width_units"];
    const Json* camera = member(geometry_copy, "camera");
    Json camera_copy = camera && camera->is_object() ? *camera : Json::object();
    // Lays the stock values over the existing camera: keys the template lacks stay, and those it
    // has are overwritten.
    for (const auto& [key, value] : stock["camera"].items()) camera_copy[key] = value;
    geometry_copy["camera"] = std::move(camera_copy);
    // Written as one whole value, which makes the reset a single undo step; the typed texts go
    // last, as they no longer match the pack.
    document.set_value(joined(prefix(), {"geometry"}), geometry_copy);
    raw_.clear();
}

}  // namespace kavra::draft
