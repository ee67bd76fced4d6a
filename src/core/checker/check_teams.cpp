// SPDX-License-Identifier: GPL-3.0-or-later
// Team rules: ids and added teams, formation, plate, pictures, kit, tactics
// and squad.
#include "checker/checks_common.hpp"
#include "checker/validate_mod.hpp"

#include "base/text.hpp"

#include <algorithm>

namespace kavra::checker {

using detail::given;
using detail::text_length;

namespace {

// Checks one team entry and adds errors and warnings to the Report. check_team first has
// identify_team settle where findings are placed and which id applies, then passes that on to the
// checks for formation, plate, pictures, kit and tactics. The players come last: each is checked
// alone by check_player, then the squad together by check_spread. The set of seen ids is shared
// between calls, so duplicates show up only if the caller passes the same set for the whole pack.
bool is_colour(const Json& value) {
    if (!value.is_string()) return false;
    std::string_view text = value.get_ref<const std::string&>();
    // Just one leading # is optional: "#C8102E" and "C8102E" both pass, while "##C8102E" is left
    // with seven characters and fails.
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // The length must be exactly six, so short forms such as "#FFF" are refused.
    return text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

bool ends_with_bmp(const std::string& text) {
    const std::string lower = to_lower_ascii(text);
    // The size test guards the subtraction: size() is unsigned, so for a three-letter name size()
    // - 4 would wrap to a huge offset and compare() would throw.
    return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0;
}

// "photo" and "flag": the name of a .bmp beside the pack.
void check_picture(Report& report, const std::string& where, const Json& team, const char* key) {
    const Json* picture = given(team, key);
    if (!picture) return;
    // The type is tested first because the next branch reads the value as a string. Only the name
    // is judged here; check_team_files opens the picture, and skips names that fail this test, so
    // they are not reported twice.
    if (!picture->is_string())
        report.error(where, std::string(key) + " must be the name of a .bmp beside the pack");
    else if (!ends_with_bmp(picture->get_ref<const std::string&>()))
        report.error(where, std::string(key) + " must be a 32-bit .bmp; " + literal(*picture) + " is not");
}

// Where the team's findings go, and its id once known; findings about the id
// itself are added here.
struct Identity {
    std::string where;
    // Points into the team's own JSON, so it must not outlive that object. It is null for an added
    // team and for one without an id.
    const Json* id = nullptr;
};

Identity identify_team(Report& report, const Json& team, int index, SeenIds& seen) {
    Identity identity{format("team[%d]", index), given(team, "team_id")};
    // Decided before the id is looked at, since an added team needs none and a given one is
    // ignored.
    if (truthy_member(team, "new_team")) {
        if (identity.id)
            report.warn(identity.where, "new_team gives it one of the six added slots, so team_id is ignored");
        // With the id cleared, check_kit cannot match an added team against the teams that share a
        // strip.
        identity.id = nullptr;
        identity.where = team_location(team, index);
        return identity;
    }
    if (!identity.id) {
        report.error(identity.where, "no team_id and no new_team, so it names no team and is dropped");
        return identity;
    }
    // Each failure below returns the location by index, so the remaining checks still run and
    // their findings can be placed.
    const auto id = whole_member(team, "team_id");
    if (!id) {
        report.error(identity.where, "team_id must be a number, not " + literal(*identity.id));
        return identity;
    }
    if (*id < 0 || *id >= TEAM_SLOTS) {
        report.error(identity.where, "team_id " + plain_member(team, "team_id") +
                                         format(" does not exist; there are %d team slots (0 to %d); to add one, "
                                                "say new_team",
                                                TEAM_SLOTS, TEAM_SLOTS - 1));
        return identity;
    }
    // The location changes to the team's id only now that the id is known to be in range.
    identity.where = team_location(team, index);
    if (!seen.insert(*id).second) report.error(identity.where, "listed twice in this pack; the later one wins");
    // Ids from TEAM_COUNT up to TEAM_SLOTS - 1 are valid slots but all-star sides, so only a squad
    // given for them is an error; their other members remain allowed.
    if (*id >= TEAM_COUNT && truthy_member(team, "players"))
        report.error(identity.where,
                     format("team_id %lld is an all-star side, which picks its players from its group. To add a "
                            "team with a squad of its own, drop team_id and say \"new_team\": true",
                            static_cast<long long>(*id)));
    return identity;
}

void check_formation(Report& report, const std::string& where, const Json& team,
                     const std::optional<std::vector<std::string>>& formations) {
    const Json* formation = given(team, "formation");
    if (!formation) return;
    // No list at all differs from a list without the name: the first is only a warning, because
    // the name cannot be judged, and the second is an error.
    if (!formations) {
        report.warn(where, "cannot check the formation name from here");
        return;
    }
    const std::string name = plain(*formation);
    if (std::find(formations->begin(), formations->end(), name) != formations->end()) return;
    std::string known;
    // The separator goes before each name except the first, which is recognised by the text still
    // being empty.
    for (const std::string& each : *formations) known += (known.empty() ? "" : ", ") + each;
    report.error(where, "formation \"" + name + "\" is not one the game knows.\n    Known: " + known);
}

void check_kit(Report& report, const std::string& where, const Json& team, const Json* id) {
    for (const char* key : {"shirt", "shorts", "socks"})
        if (const Json* colour = given(team, key); colour && !is_colour(*colour))
            report.error(where, std::string(key) + " must be a colour like \"#C8102E\", not " + literal(*colour));
    // Kept for the end of the function, where its presence switches off the warning about shared
    // strips.
    const Json* kit_record = given(team, "kit_record");
    if (kit_record) {
        const auto record = whole_member(team, "kit_record");
        if (!record)
            report.error(where, "kit_record must be a number");
        else if (*record < 0 || *record >= KIT_RECORDS)
            report.error(where, "kit_record " + plain_member(team, "kit_record") +
                                    format(" does not exist; there are %d", KIT_RECORDS));
    }
    if (const Json* stripes = given(team, "stripes"); stripes && !stripes->is_boolean())
        report.error(where, "stripes must be true or false");
    const bool recoloured = truthy_member(team, "shirt") || truthy_member(team, "shorts") || truthy_member(team, "socks");
    // The id may be null or not a whole number; both leave team_id empty, and the shared strip
    // test is skipped.
    const auto team_id = id ? whole_value(*id) : std::nullopt;
    // The warning needs all of these at once: a recoloured part, a usable id, no kit_record of the
    // team's own and an id among the shared teams.
    if (recoloured && team_id && !kit_record &&
        std::find(SHARED_KIT_TEAMS.begin(), SHARED_KIT_TEAMS.end(), *team_id) != SHARED_KIT_TEAMS.end())
        report.warn(where, "this team shares its strip with others, so recolouring it recolours them too");
}

void check_tactics(Report& report, const std::string& where, const Json& team) {
    // "strategy" is read only when "tactics" is absent. A team with both is judged by tactics
    // alone, and a null tactics still takes precedence and ends the check.
    const Json* tactics = given(team, team.contains("tactics") ? "tactics" : "strategy");
    if (!tactics) return;
    const std::string text = plain(*tactics);
    // Only the comparison is in lower case, so "Attacking" is accepted, and an error shows the
    // word as it was written.
    if (std::find(TACTIC_WORDS.begin(), TACTIC_WORDS.end(), to_lower_ascii(text)) == TACTIC_WORDS.end())
        report.error(where, "tactics \"" + text + "\" is not attacking, balanced or defensive");
}

}  // namespace

void check_team(Report& report, const Json& team, int index, const std::optional<std::vector<std::string>>& formations,
                SeenIds& seen) {
    const ReportItem about(report, {"teams", index});
    if (!team.is_object()) {
        report.error(format("team[%d]", index), "each team must be an object");
        return;
    }
    const Identity identity = identify_team(report, team, index, seen);
    // A reference into the local identity, which therefore has to stay alive until the last check
    // is done.
    const std::string& where = identity.where;
    check_formation(report, where, team, formations);
    if (const Json* plate = given(team, "plate_name")) {
        if (!plate->is_string())
            report.error(where, "plate_name must be text");
        else if (text_length(*plate) > static_cast<std::size_t>(PLATE_CHARS))
            report.error(where, "plate_name \"" + plain(*plate) + "\" is " + std::to_string(text_length(*plate)) +
                                    " characters; the plate the host draws fits " + std::to_string(PLATE_CHARS));
    }
    check_picture(report, where, team, "photo");
    check_picture(report, where, team, "flag");
    check_kit(report, where, team, identity.id);
    check_tactics(report, where, team);

    const Json* players = given(team, "players");
    if (!players) {
        if (!given(team, "formation")) report.warn(where, "no players and no formation, so it changes nothing");
        return;
    }
    if (!players->is_array()) {
        report.error(where, "players must be an array");
        return;
    }
    // Too many players is an error but does not stop the checks; the loop below also looks at
    // those beyond the last slot.
    if (players->size() > static_cast<std::size_t>(SQUAD_SLOTS))
        report.error(where, format("%zu players; a squad has %d slots and the rest are ignored", players->size(),
                                   SQUAD_SLOTS));
    for (std::size_t slot = 0; slot < players->size(); ++slot) {
        // Constructed anew in each pass, so that the path carries the current slot and ends with
        // it.
        const ReportItem player(report, {"teams", index, "players", static_cast<int>(slot)});
        check_player(report, where + " slot " + std::to_string(slot), (*players)[slot], static_cast<int>(slot));
    }
    // Ignored players must not influence the spread, so the squad is cut to its slots. An empty
    // array gives an empty span, for which check_spread reports nothing.
    const std::size_t squad = std::min(players->size(), static_cast<std::size_t>(SQUAD_SLOTS));
    // The span only borrows the array's storage, so no player is copied.
    check_spread(report, where, std::span<const Json>(players->get_ref<const Json::array_t&>().data(), squad));
}

}  // namespace kavra::checker
