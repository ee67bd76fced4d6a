// SPDX-License-Identifier: GPL-3.0-or-later
// Stadium rules: ids, plates, names, pitch sizes and the pack's stadium slots.
#include "checker/checks_common.hpp"
#include "checker/validate_mod.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace kavra::checker {

using detail::given;
using detail::text_length;

namespace {

// A stadium id that names a slot: the location switches to "stadium %d".
std::string identify_stadium(Report& report, const Json& stadium, int index, SeenIds& seen) {
    // Until the id has proved valid, findings are placed by index. Each early return hands back
    // this location, so the caller can still check the rest of the entry.
    const std::string where = format("stadium[%d]", index);
    const Json* id = given(stadium, "stadium_id");
    if (!id) {
        report.error(where, "no stadium_id, so it names no stadium");
        return where;
    }
    // The id is present by now, so an empty result means that the value is not a usable whole
    // number, not that it is missing.
    const auto value = whole_member(stadium, "stadium_id");
    if (!value) {
        report.error(where, "stadium_id must be a number");
        return where;
    }
    // STADIUM_MAX is a count, so the highest valid id is one below it.
    if (*value < 0 || *value >= STADIUM_MAX) {
        report.error(where, "stadium_id " + plain_member(stadium, "stadium_id") +
                                format(" does not exist; there are at most %d stadium slots (0 to %d)", STADIUM_MAX,
                                       STADIUM_MAX - 1));
        return where;
    }
    const std::string named = stadium_location(stadium, index);
    // insert() reports false in its second field when the id is already in the set. The set must
    // therefore be the same one for all stadiums of a pack. Only ids in range reach it, so two
    // entries with the same invalid id are not called duplicates.
    if (!seen.insert(*value).second) report.error(named, "listed twice in this pack");
    return named;
}

// "display_name" and "name": text of at most `limit` characters.
const Json* check_plate_text(Report& report, const std::string& where, const Json& stadium, const char* key,
                             int limit) {
    // Missing and null text are both accepted and give a null pointer, as does a value of the
    // wrong type after its error. The caller needs just one test before it reads the string.
    const Json* text = given(stadium, key);
    if (!text) return nullptr;
    if (!text->is_string()) {
        report.error(where, std::string(key) + " must be text");
        return nullptr;
    }
    const std::size_t length = text_length(*text);
    if (length > static_cast<std::size_t>(limit))
        report.error(where, std::string(key) + " \"" + text->get<std::string>() + "\" is " + std::to_string(length) +
                                " characters; the plate holds " + std::to_string(limit));
    // Text that is too long is still returned, so the caller can go on to check its characters.
    return text;
}

// A size outside the range is only a warning, since it gets clamped, while a value that is not
// whole is an error. Both ends of the range are allowed.
void check_pitch(Report& report, const std::string& where, const Json& stadium, const char* key,
                 const std::pair<int, int>& range) {
    const Json* size = member(stadium, key);
    if (!size) return;
    const auto value = whole_member(stadium, key);
    if (!value)
        report.error(where, std::string(key) + " must be a whole number");
    else if (*value < range.first || *value > range.second)
        report.warn(where, std::string(key) + " " + plain_member(stadium, key) +
                               format(" is outside the %d-%d the cartridge's own stadiums use, and will be clamped",
                                      range.first, range.second));
}

}  // namespace

void check_stadium(Report& report, const Json& stadium, int index, SeenIds& seen) {
    // Held in a named local until the function returns; a temporary would be destroyed before the
    // first check ran.
    const ReportItem about(report, {"stadiums", index});
    if (!stadium.is_object()) {
        report.error(format("stadium[%d]", index), "each stadium must be an object");
        return;
    }
    // An entry with a bad id keeps going, so its texts and pitch sizes are reported in the same
    // run.
    const std::string where = identify_stadium(report, stadium, index, seen);
    check_plate_text(report, where, stadium, "display_name", PLATE_CHARS);
    // Only "name" has its characters checked; for "display_name" the returned pointer is ignored
    // and the length is the only limit.
    if (const Json* name = check_plate_text(report, where, stadium, "name", STADIUM_NAME_CHARS)) {
        const std::string& text = name->get_ref<const std::string&>();
        const std::string bad = detail::unshowable_characters(text);
        if (!bad.empty()) report.error(where, "name \"" + text + "\" has characters the cartridge cannot show: " + bad);
    }
    check_pitch(report, where, stadium, "pitch_length", PITCH_LENGTH);
    check_pitch(report, where, stadium, "pitch_width", PITCH_WIDTH);
    // A null name or display_name counts as no change, whereas a pitch member counts as soon as it
    // is present, whatever its value.
    if (!given(stadium, "name") && !given(stadium, "display_name") && !stadium.contains("pitch_length") &&
        !stadium.contains("pitch_width"))
        report.warn(where, "changes nothing");
}

// Compares the ids in use with the declared stadium_count, then looks for added slots without a
// name. The work runs in that order because the slot loop relies on a count that has passed the
// range check.
void check_stadium_count(Report& report, const std::string& where, const Json& pack, const Json& stadiums) {
    // Starting below every valid id means that a pack without usable ids passes both comparisons
    // with the count.
    std::int64_t highest = -1;
    int highest_at = -1;  // the entry holding the highest id
    for (std::size_t i = 0; i < stadiums.size(); ++i)
        if (const Json* id = member(stadiums[i], "stadium_id"))
            if (const auto value = whole_value(*id); value && *value > highest) {
                highest = *value;
                highest_at = static_cast<int>(i);
            }
    // Only printed when at least 8; unsigned so that the next id cannot overflow.
    const auto top = static_cast<unsigned long long>(highest);
    const JsonPath count_member{"stadium_count"};

    const Json* count_value = given(pack, "stadium_count");
    if (!count_value) {
        // Without a declared count only the shipped slots exist. With 8 shipped, an id of 9 gives
        // top = 9 and asks for a stadium_count of 10.
        if (highest >= STADIUM_COUNT)
            report.error(where,
                         format("stadium_id %llu needs \"stadium_count\": %llu; the cartridge ships %d", top, top + 1,
                                STADIUM_COUNT),
                         {"stadiums", highest_at});
        return;
    }
    const auto count = whole_member(pack, "stadium_count");
    if (!count) {
        report.error(where, "stadium_count must be a number", count_member);
        return;
    }
    // Returning here also bounds the loop below: it never runs past STADIUM_MAX, however large the
    // number in the pack.
    if (*count < STADIUM_COUNT || *count > STADIUM_MAX) {
        report.error(where,
                     "stadium_count " + plain_member(pack, "stadium_count") +
                         format(" is outside %d to %d", STADIUM_COUNT, STADIUM_MAX),
                     count_member);
        return;
    }
    // Ids start at 0, so an id equal to the count is already one too high: id 10 needs a count of
    // at least 11.
    if (highest >= *count)
        report.error(where, format("stadium_id %llu needs stadium_count of at least %llu", top, top + 1), count_member);
    // Shipped slots are skipped. With 8 shipped and a count of 10, slots 8 and 9 are examined.
    for (std::int64_t slot = STADIUM_COUNT; slot < *count; ++slot) {
        int holder = -1;  // the entry of that slot, named or not
        bool named = false;
        // The search ends at the first entry that names the slot, so one named entry is enough
        // even if others with the same id have no name.
        for (std::size_t i = 0; i < stadiums.size() && !named; ++i) {
            const Json& stadium = stadiums[i];
            const Json* id = member(stadium, "stadium_id");
            // An empty optional compares unequal to every slot, so an id that is not a whole
            // number is passed over without a separate test.
            if (!id || whole_value(*id) != slot) continue;
            holder = static_cast<int>(i);
            named = truthy_member(stadium, "name") || truthy_member(stadium, "display_name");
        }
        // The warning points at the last unnamed entry found for the slot, or at stadium_count
        // when no entry mentions the slot at all.
        if (!named)
            report.warn(where,
                        format("stadium %lld is added but never named, so its plate will be an unused "
                               "cartridge graphic",
                               static_cast<long long>(slot)),
                        holder >= 0 ? JsonPath{"stadiums", holder} : count_member);
    }
}

}  // namespace kavra::checker
