// SPDX-License-Identifier: GPL-3.0-or-later
// Stadium rules and the pack's stadium slots.
#include "checker_cases.hpp"

namespace kavra::checker {
namespace {

using testing::Case;
using testing::expect_findings;

// Each row passes position 0. A stadium whose id is missing, mistyped or out of range is therefore
// reported as "stadium[0]", while an accepted id gives a label such as "stadium 5". A bad id does
// not end the check: the row with id "x" and no other field draws both the id error and the
// "changes nothing" warning.
TEST(CheckerStadiums, EachRuleOfAStadium) {
    // Columns are the input, the expected errors and the expected warnings. A null name counts as
    // absent, but a null pitch_width is an error and an empty name still counts as a change. Whole
    // values written as 3.0 or 96.0 are refused. Pitch sizes of the wrong type are errors, while
    // numbers out of range draw just a warning; 64 and 140 are themselves inside the ranges.
    // Unshowable characters are listed once each in code order, so "é-É-" gives '-' 'É' 'é'.
    const Case cases[] = {
        {R"(5)", {"stadium[0]: each stadium must be an object"}, {}},
        {R"({"name": "A"})", {"stadium[0]: no stadium_id, so it names no stadium"}, {}},
        {R"({"stadium_id": null, "name": "A"})", {"stadium[0]: no stadium_id, so it names no stadium"}, {}},
        {R"({"stadium_id": "3", "name": "A"})", {"stadium[0]: stadium_id must be a number"}, {}},
        {R"({"stadium_id": 3.0, "name": "A"})", {"stadium[0]: stadium_id must be a number"}, {}},
        {R"({"stadium_id": true, "name": "A"})", {"stadium[0]: stadium_id must be a number"}, {}},
        {R"({"stadium_id": 32, "name": "A"})",
         {"stadium[0]: stadium_id 32 does not exist; there are at most 32 stadium slots (0 to 31)"}, {}},
        {R"({"stadium_id": -1, "name": "A"})",
         {"stadium[0]: stadium_id -1 does not exist; there are at most 32 stadium slots (0 to 31)"}, {}},
        {R"({"stadium_id": "x"})", {"stadium[0]: stadium_id must be a number"}, {"stadium[0]: changes nothing"}},
        {R"({"stadium_id": 31, "name": "Ab. Cd", "display_name": "ABCDEFGHIJKL"})", {}, {}},
        {R"({"stadium_id": 5, "display_name": "ABCDEFGHIJKLM"})",
         {R"(stadium 5: display_name "ABCDEFGHIJKLM" is 13 characters; the plate holds 12)"}, {}},
        {R"({"stadium_id": 5, "display_name": 7})", {"stadium 5: display_name must be text"}, {}},
        {R"({"stadium_id": 5, "name": ["x"]})", {"stadium 5: name must be text"}, {}},
        {R"({"stadium_id": 5, "name": "ABCDEFG1"})",
         {R"(stadium 5: name "ABCDEFG1" is 8 characters; the plate holds 7)",
          R"(stadium 5: name "ABCDEFG1" has characters the cartridge cannot show: '1')"},
         {}},
        {"{\"stadium_id\": 5, \"name\": \"\\u00e9-\\u00c9-\"}",
         {"stadium 5: name \"\xC3\xA9-\xC3\x89-\" has characters the cartridge cannot show: '-' '\xC3\x89' '\xC3\xA9'"},
         {}},
        {R"({"stadium_id": 5, "pitch_length": 150})", {},
         {"stadium 5: pitch_length 150 is outside the 100-140 the cartridge's own stadiums use, and will be clamped"}},
        {R"({"stadium_id": 5, "pitch_length": "150"})", {"stadium 5: pitch_length must be a whole number"}, {}},
        {R"({"stadium_id": 5, "pitch_width": 63, "pitch_length": 99})", {},
         {"stadium 5: pitch_length 99 is outside the 100-140 the cartridge's own stadiums use, and will be clamped",
          "stadium 5: pitch_width 63 is outside the 64-96 the cartridge's own stadiums use, and will be clamped"}},
        {R"({"stadium_id": 5, "pitch_width": 64, "pitch_length": 140})", {}, {}},
        {R"({"stadium_id": 5, "pitch_width": 96.0})", {"stadium 5: pitch_width must be a whole number"}, {}},
        {R"({"stadium_id": 5, "pitch_width": null})", {"stadium 5: pitch_width must be a whole number"}, {}},
        {R"({"stadium_id": 5})", {}, {"stadium 5: changes nothing"}},
        {R"({"stadium_id": 5, "name": null, "display_name": null, "stadium_profile": {}})", {},
         {"stadium 5: changes nothing"}},
        {R"({"stadium_id": 5, "name": ""})", {}, {}},
    };
    for (const auto& c : cases) {
        // Adds the row's input to a failure message, since the rows share one assertion.
        SCOPED_TRACE(c.input);
        Report report;
        // Fresh for each row: many rows reuse id 5, and a shared set would add "listed twice"
        // errors to them.
        SeenIds seen;
        check_stadium(report, Json::parse(c.input), 0, seen);
        expect_findings(report, c.errors, c.warnings);
    }
}

// The first pass enters id 4 in seen; the second and third each find it there, so three passes
// give two errors.
TEST(CheckerStadiums, ASecondStadiumWithTheSameIdIsListedTwice) {
    Report report;
    // Has to outlive the loop, because it carries the ids from one call to the next.
    SeenIds seen;
    const Json stadium = Json::parse(R"({"stadium_id": 4, "name": "A"})");
    for (int index = 0; index < 3; ++index) check_stadium(report, stadium, index, seen);
    expect_findings(report, {"stadium 4: listed twice in this pack", "stadium 4: listed twice in this pack"}, {});
}

// The cartridge ships slots 0 to 7, so a stadium_count of n adds slots 8 to n - 1, and each of
// those needs a non-empty name or display_name.
TEST(CheckerStadiums, StadiumCountCoversTheHighestIdAndNamesEveryAddedSlot) {
    const std::string unnamed = " is added but never named, so its plate will be an unused cartridge graphic";
    // With a count of 12 the added slots are 8 to 11: 9 has a name and 8 a display_name, but 10
    // has an empty name and 11 is not listed, so two warnings follow. Without a count, the highest
    // numeric id decides: 9 needs 10, while 7 fits the shipped 8 and the text "12" is passed over.
    // A count outside 8 to 32 ends the check, so 33 with id 40 gives one error.
    const Case cases[] = {
        {R"({"stadiums": [{"stadium_id": 9, "name": "A"}]})",
         {R"(P: stadium_id 9 needs "stadium_count": 10; the cartridge ships 8)"}, {}},
        {R"({"stadium_count": null, "stadiums": [{"stadium_id": 40, "name": "A"}]})",
         {R"(P: stadium_id 40 needs "stadium_count": 41; the cartridge ships 8)"}, {}},
        {R"({"stadiums": [{"stadium_id": 7, "name": "A"}, {"stadium_id": "12"}]})", {}, {}},
        {R"({"stadium_count": 10, "stadiums": [{"stadium_id": 9, "name": "A"}, {"stadium_id": 8, "display_name": "B"}]})",
         {}, {}},
        {R"({"stadium_count": 12, "stadiums": [{"stadium_id": 9, "name": "A"}, {"stadium_id": 8, "display_name": "B"},
                                                {"stadium_id": 10, "name": "", "pitch_length": 120}]})",
         {},
         {"P: stadium 10" + unnamed, "P: stadium 11" + unnamed}},
        {R"({"stadium_count": 9, "stadiums": []})", {}, {"P: stadium 8" + unnamed}},
        {R"({"stadium_count": 8})", {}, {}},
        {R"({"stadium_count": "12"})", {"P: stadium_count must be a number"}, {}},
        {R"({"stadium_count": 7})", {"P: stadium_count 7 is outside 8 to 32"}, {}},
        {R"({"stadium_count": 33, "stadiums": [{"stadium_id": 40}]})", {"P: stadium_count 33 is outside 8 to 32"}, {}},
        {R"({"stadium_count": 10, "stadiums": [{"stadium_id": 12, "name": "A"}]})",
         {"P: stadium_id 12 needs stadium_count of at least 13"},
         {"P: stadium 8" + unnamed, "P: stadium 9" + unnamed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Json pack = Json::parse(c.input);
        Report report;
        const Json* stadiums = member(pack, "stadiums");
        // Some rows have no stadiums key; the pointer is then null and an empty array stands in
        // for the list.
        check_stadium_count(report, "P", pack, stadiums ? *stadiums : Json::array());
        expect_findings(report, c.errors, c.warnings);
    }
}

}  // namespace
}  // namespace kavra::checker
