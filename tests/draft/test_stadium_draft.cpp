// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/stadium_draft.hpp"

#include "base/error.hpp"
#include "profile/stadium_profile.hpp"
#include "pack_fixture.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kavra::Diagnostic;
using kavra::pack::Document;
using kavra::Json;
using kavra::JsonPath;
using kavra::draft::StadiumDraft;
using kavra::profile::template_profile;

namespace {

// Stadium 0 has no profile; stadium 1 has the template profile of layout 0.
Json two_stadiums() {
    // Built anew on each call, so a test can compare an edited pack with a fresh one.
    Json pack = Json::object();
    pack["name"] = "Draft pack";
    pack["stadiums"] = Json::array();
    pack["stadiums"].push_back({{"stadium_id", 8}, {"name", "Plain"}});
    pack["stadiums"].push_back({{"stadium_id", 9}, {"name", "Built"}, {"stadium_profile", template_profile(0)}});
    return pack;
}

// Builds the full path of a finding from the stadium's position in the array, not its stadium_id:
// index 1 with {"artwork"} gives stadiums, 1, stadium_profile, artwork.
JsonPath under_stadium(int index, JsonPath tail) {
    JsonPath path = {"stadiums", index, "stadium_profile"};
    path.insert(path.end(), tail.begin(), tail.end());
    return path;
}

// Returns a reference into the given pack, so it shows later edits. The stadium must already have
// a profile with geometry.
const Json& geometry_of(const Json& pack, int index) { return pack["stadiums"][index]["stadium_profile"]["geometry"]; }

// Returns the message of a kavra::Error, or a marker when nothing is thrown. Other exception types
// pass through and fail the test.
std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const kavra::Error& e) {
        return e.what();
    }
    return "<no error>";
}

// The order of the members matters: pack refers into document, and draft is built from document
// and dir, so both must exist before it. Each test gets its own fixture.
struct DraftFixture : ::testing::Test {
    Document document{two_stadiums()};
    // Writing through this reference changes the pack without recording an undo step; tests use it
    // to set up states that the draft did not make.
    Json& pack = document.pack();
    kavra::test::TempDir dir;
    StadiumDraft draft{document, 1, dir.path()};
};

}  // namespace

TEST_F(DraftFixture, TypedValuesReachThePackOnlyWhenTheProfileStaysValid) {
    // One typed text and all it should lead to; written is both the result of set_text and whether
    // an undo step appears.
    struct Case {
        std::string field;
        std::string text;
        bool written;
        Json stored;  // the geometry value afterwards
        std::vector<Diagnostic> diagnostics;
    };
    const JsonPath length = under_stadium(1, {"geometry", "length_units"});
    const JsonPath min_y = under_stadium(1, {"geometry", "camera", "min_y"});
    // The texts fail at different stages. "1601" is off the grid and "1824" is on it but one step
    // too long. The 23-digit number still counts as a whole number, so it gets the range message,
    // while a sign, a blank or a letter gets the one about whole values. 70000 does not fit 16
    // bits; 97 does, but is not the template's bound.
    const std::vector<Case> cases = {
        {"length_units", "1600", true, 1600, {}},
        {"length_units", "01536", true, 1536, {}},
        {"length_units", "1601", false, 1792, {Diagnostic::error(length, "Use a multiple of 32 between 1536 and 1792")}},
        {"length_units", "1824", false, 1792, {Diagnostic::error(length, "Use a multiple of 32 between 1536 and 1792")}},
        {"length_units", "99999999999999999999999", false, 1792,
         {Diagnostic::error(length, "Use a multiple of 32 between 1536 and 1792")}},
        {"length_units", "16a", false, 1792, {Diagnostic::error(length, "Enter a whole engine-unit value")}},
        {"length_units", "", false, 1792, {Diagnostic::error(length, "Enter a whole engine-unit value")}},
        {"length_units", "-32", false, 1792, {Diagnostic::error(length, "Enter a whole engine-unit value")}},
        {"length_units", " 1600", false, 1792, {Diagnostic::error(length, "Enter a whole engine-unit value")}},
        {"min_y", "97", false, 96, {Diagnostic::error(min_y, "Custom camera bounds require verified map coverage")}},
        {"min_y", "70000", false, 96, {Diagnostic::error(min_y, "Use an unsigned 16-bit integer")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + " = '" + c.text + "'");
        // Each case starts from an untouched document, since typed texts and undo steps would
        // otherwise carry over.
        Document local_document{two_stadiums()};
        const Json& local_pack = local_document.pack();
        StadiumDraft local{local_document, 1, dir.path()};
        EXPECT_EQ(local.set_text(c.field, c.text), c.written);
        const Json& geometry = geometry_of(local_pack, 1);
        // min_y sits one level deeper, under camera, so it needs its own lookup.
        EXPECT_EQ(c.field == "min_y" ? geometry["camera"]["min_y"] : geometry[c.field], c.stored);
        // The text is kept exactly as typed, even when refused or when it has leading zeros, so
        // the input field can go on showing it.
        EXPECT_EQ(local.raw_text(c.field), c.text);
        EXPECT_EQ(local.diagnostics(), c.diagnostics);
        EXPECT_EQ(local.ready_for_test(), c.diagnostics.empty());
        EXPECT_EQ(local_document.undo_steps(), c.written ? 1u : 0u);
    }
}

TEST_F(DraftFixture, UnknownFieldIsRefusedBeforeAnythingIsKept) {
    EXPECT_EQ(error_of([&] { draft.set_text("height", "10"); }), "Unknown geometry field");
    // The name is checked before the text is stored, so a refused field leaves no entry behind.
    EXPECT_TRUE(draft.raw().empty());
}

TEST_F(DraftFixture, TypingWithoutAProfileIsKeptButNotWritten) {
    StadiumDraft plain{document, 0, dir.path()};
    EXPECT_FALSE(plain.set_text("length_units", "1600"));
    EXPECT_EQ(plain.raw_text("length_units"), "1600");
    EXPECT_EQ(pack, two_stadiums());
    // With no profile to judge it against, the typed text gives no finding.
    EXPECT_TRUE(plain.diagnostics().empty());
}

TEST_F(DraftFixture, CameraValueWithoutCameraCreatesItInTwoSteps) {
    pack["stadiums"][1]["stadium_profile"]["geometry"].erase("camera");
    // A new document made from the changed pack, so its undo history starts empty.
    Document fresh{pack};
    StadiumDraft local{fresh, 1, dir.path()};
    EXPECT_TRUE(local.set_text("min_y", "0096"));
    EXPECT_EQ(geometry_of(fresh.pack(), 1)["camera"], (Json{{"min_y", 96}}));
    EXPECT_EQ(local.raw_text("min_y"), "0096");
    // The first step adds an empty camera object, the second puts min_y into it. The undo calls
    // below take them back in reverse order.
    EXPECT_EQ(fresh.undo_steps(), 2u);
    ASSERT_TRUE(fresh.undo());
    EXPECT_EQ(geometry_of(fresh.pack(), 1)["camera"], Json::object());
    ASSERT_TRUE(fresh.undo());
    EXPECT_FALSE(geometry_of(fresh.pack(), 1).contains("camera"));
}

TEST_F(DraftFixture, TypedTextsAreReportedFirstAndAlone) {
    // The attached artwork is missing: the pack's own profile has an error.
    pack["stadiums"][1]["stadium_profile"]["artwork"] = "art/stadium.json";
    const Diagnostic artwork = Diagnostic::error(under_stadium(1, {"artwork"}), "Asset file does not exist");
    // Nothing has been typed yet, so the findings are those of the stored profile.
    EXPECT_EQ(draft.diagnostics(), std::vector<Diagnostic>{artwork});

    EXPECT_FALSE(draft.set_text("width_units", "wide"));
    EXPECT_TRUE(draft.set_text("length_units", "1600"));  // the artwork is not judged for typed values
    EXPECT_FALSE(draft.set_text("max_y", "1"));
    // While a typed text is refused, the artwork finding is held back. The accepted length adds
    // nothing to the list.
    EXPECT_EQ(draft.diagnostics(),
              (std::vector<Diagnostic>{
                  Diagnostic::error(under_stadium(1, {"geometry", "width_units"}), "Enter a whole engine-unit value"),
                  Diagnostic::error(under_stadium(1, {"geometry", "camera", "max_y"}),
                                    "Custom camera bounds require verified map coverage")}));
    EXPECT_FALSE(draft.ready_for_test());

    // Once every typed text is acceptable, the stadium itself is judged.
    EXPECT_TRUE(draft.set_text("width_units", "576"));
    EXPECT_TRUE(draft.set_text("max_y", "672"));
    EXPECT_EQ(draft.diagnostics(), std::vector<Diagnostic>{artwork});
    EXPECT_FALSE(draft.ready_for_test());

    pack["stadiums"][1]["stadium_profile"].erase("artwork");
    // The pack was changed behind the draft's back, so the findings must be worked out from the
    // pack at the time of the call.
    EXPECT_TRUE(draft.diagnostics().empty());
    EXPECT_TRUE(draft.ready_for_test());
}

TEST_F(DraftFixture, ViewsFollowTheDocumentAcrossUndo) {
    ASSERT_TRUE(draft.set_text("length_units", "1600"));
    EXPECT_EQ((*draft.geometry())["length_units"], 1600);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ((*draft.geometry())["length_units"], 1792);
    // The draft hands out a pointer to the document's own stadium, not to a copy.
    EXPECT_EQ(draft.stadium(), &pack["stadiums"][1]);
    // The index may be changed at any time, and the views follow it: no profile gives null, and so
    // does a position past the end.
    draft.index = 0;
    EXPECT_EQ(draft.profile(), nullptr);
    draft.index = 5;
    EXPECT_EQ(draft.stadium(), nullptr);
}

TEST_F(DraftFixture, DragSnapsToTheGridAndIsOneStep) {
    // The nearest multiple of 32 wins, and a value exactly halfway goes to the even multiple: 1616
    // is 50.5 steps and becomes 50 * 32 = 1600, while 1648 is 51.5 steps and becomes 52 * 32 =
    // 1664.
    const std::vector<std::pair<double, long long>> snaps = {
        {1616, 1600}, {1648, 1664}, {1700, 1696}, {1712, 1728}, {16, 0}, {48, 64}, {-20, -32}, {1792, 1792},
    };
    draft.begin_drag();
    EXPECT_TRUE(draft.dragging());
    // The returned value is snapped but not limited to the allowed range, which is why 0 and -32
    // come back.
    for (const auto& [value, snapped] : snaps) EXPECT_EQ(draft.drag_dimension("length_units", value), snapped);
    // The last accepted value stays in the pack; the text shows the last drag position.
    EXPECT_EQ(geometry_of(pack, 1)["length_units"], 1792);
    // 1900 is 59.375 steps, so it snaps to 59 * 32 = 1888. That is above 1792, so only the text
    // changes and the pack keeps its value.
    draft.drag_dimension("length_units", 1900);
    EXPECT_EQ(geometry_of(pack, 1)["length_units"], 1792);
    EXPECT_EQ(draft.raw_text("length_units"), "1888");
    EXPECT_FALSE(draft.ready_for_test());
    draft.drag_dimension("length_units", 1600);
    draft.end_drag();
    EXPECT_FALSE(draft.dragging());
    EXPECT_EQ(geometry_of(pack, 1)["length_units"], 1600);
    // However many positions the drag passed through, undo goes straight back to the length from
    // before begin_drag.
    EXPECT_EQ(document.undo_steps(), 1u);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(geometry_of(pack, 1)["length_units"], 1792);
}

TEST_F(DraftFixture, DragRefusals) {
    // The field is refused even though no drag has been started.
    EXPECT_EQ(error_of([&] { draft.drag_dimension("min_y", 96); }), "Only pitch dimensions can be dragged");
    draft.begin_drag();
    EXPECT_EQ(error_of([&] { draft.begin_drag(); }), "An edit transaction is already open");
    draft.end_drag();
    EXPECT_EQ(document.undo_steps(), 0u);  // a drag that changed nothing is no step
}

TEST_F(DraftFixture, CancelledDragLeavesNoStep) {
    draft.begin_drag();
    draft.drag_dimension("length_units", 1600);
    // 544 lies on the grid, but only the template's width is allowed, so this stays a typed text.
    // Cancelling must drop it along with the length already written.
    draft.drag_dimension("width_units", 544);
    EXPECT_EQ(geometry_of(pack, 1)["length_units"], 1600);
    draft.cancel_drag();
    EXPECT_FALSE(draft.dragging());
    EXPECT_TRUE(draft.raw().empty());
    EXPECT_EQ(pack, two_stadiums());
    EXPECT_EQ(document.undo_steps(), 0u);
    draft.end_drag();  // the release after a cancel does nothing
    EXPECT_EQ(document.undo_steps(), 0u);
}

TEST_F(DraftFixture, EnableProfileWritesTheTemplateInOneStep) {
    StadiumDraft plain{document, 0, dir.path()};
    // Leaves a refused text behind, to show that enabling a profile clears it.
    plain.set_text("length_units", "x");
    plain.enable_profile(3);
    EXPECT_EQ(pack["stadiums"][0]["stadium_profile"], template_profile(3));
    EXPECT_TRUE(plain.raw().empty());
    EXPECT_EQ(document.undo_steps(), 1u);
    // 8 and -1 lie just outside the layouts. The others are not whole numbers, and true must not
    // pass as layout 1.
    for (const Json& base : {Json(8), Json(-1), Json(true), Json("3"), Json(2.5)})
        EXPECT_EQ(error_of([&] { plain.enable_profile(base); }), "Choose an original layout from 0 to 7");
    // Still the one step of the successful call; refusals add none.
    EXPECT_EQ(document.undo_steps(), 1u);
}

TEST_F(DraftFixture, AttachArtworkRefusals) {
    const Json before = pack;
    const std::string save_first = "Save the pack and create an independent profile before attaching artwork";
    // Made without a folder, as for a pack that was never saved. The next draft has a folder but
    // no profile and gets the same message.
    StadiumDraft unsaved{document, 1};
    EXPECT_EQ(error_of([&] { unsaved.attach_artwork("art/stadium.json"); }), save_first);
    StadiumDraft plain{document, 0, dir.path()};
    EXPECT_EQ(error_of([&] { plain.attach_artwork("art/stadium.json"); }), save_first);
    EXPECT_EQ(error_of([&] { draft.attach_artwork("art/stadium.json"); }), "Asset file does not exist");
    EXPECT_EQ(error_of([&] { draft.attach_artwork("../stadium.json"); }), "Asset must stay inside the pack directory");
    kavra::test::write_file(dir / "broken.json", "{not json");
    // The file exists but cannot be parsed; only the fact of an error is checked, not its wording.
    EXPECT_NE(error_of([&] { draft.attach_artwork("broken.json"); }), "<no error>");
    EXPECT_EQ(pack, before);
    EXPECT_EQ(document.undo_steps(), 0u);
}

TEST_F(DraftFixture, ResetRestoresTheLayoutKeepingOtherKeys) {
    Json& profile = pack["stadiums"][1]["stadium_profile"];
    profile["artwork"] = "art/stadium.json";
    profile["note"] = "kept";
    profile["geometry"]["length_units"] = 1600;
    profile["geometry"]["pitch_colour"] = "green";
    // An incomplete camera with one unknown key and one wrong value: the reset must correct min_y,
    // add the missing bounds and leave "extra" alone.
    profile["geometry"]["camera"] = {{"extra", 1}, {"min_y", 97}};
    Document fresh{pack};
    StadiumDraft local{fresh, 1, dir.path()};
    local.set_text("length_units", "abc");
    local.reset_geometry();

    EXPECT_TRUE(local.raw().empty());
    // All the restored values together make one undo step.
    EXPECT_EQ(fresh.undo_steps(), 1u);
    const Json& geometry = geometry_of(fresh.pack(), 1);
    EXPECT_EQ(geometry["length_units"], 1792);
    EXPECT_EQ(geometry["width_units"], 576);
    EXPECT_EQ(geometry["pitch_colour"], "green");
    EXPECT_EQ(geometry["camera"], (Json{{"extra", 1},
                                        {"min_y", 96},
                                        {"max_y", 672},
                                        {"left_shear_anchor", 256},
                                        {"max_x_cap", 2368},
                                        {"right_shear_anchor", 2000}}));
    EXPECT_EQ(fresh.pack()["stadiums"][1]["stadium_profile"]["artwork"], "art/stadium.json");
    EXPECT_EQ(fresh.pack()["stadiums"][1]["stadium_profile"]["note"], "kept");
    // The extra camera key keeps its finding.
    const std::vector<Diagnostic> found = local.diagnostics();
    // Searches the list instead of comparing it whole, because the artwork set above names a file
    // that was never written and may be reported too.
    EXPECT_NE(std::find(found.begin(), found.end(),
                        Diagnostic::error(under_stadium(1, {"geometry", "camera", "extra"}), "Unknown camera field")),
              found.end());

    StadiumDraft plain{fresh, 0, dir.path()};
    plain.reset_geometry();  // nothing to reset
    EXPECT_EQ(fresh.undo_steps(), 1u);
}

TEST_F(DraftFixture, AttachedArtworkIsJudgedAfterAGeometryChange) {
    kavra::test::write_artwork(dir / "art");
    // The path is relative to the pack's folder, and it is stored in the profile just as given.
    draft.attach_artwork("art/stadium.json");
    EXPECT_EQ(pack["stadiums"][1]["stadium_profile"]["artwork"], "art/stadium.json");
    EXPECT_EQ(document.undo_steps(), 1u);
    EXPECT_TRUE(draft.ready_for_test());

    // The shorter pitch is accepted; the artwork built for the old length is not.
    EXPECT_TRUE(draft.set_text("length_units", "1600"));
    // The path runs on through "artwork" into the artwork's own geometry, so the finding points at
    // the artwork and not at the length just typed.
    EXPECT_EQ(draft.diagnostics(),
              std::vector<Diagnostic>{Diagnostic::error(under_stadium(1, {"artwork", "geometry", "length_units"}),
                                                        "Recompile artwork pitch maps after changing geometry")});
    EXPECT_FALSE(draft.ready_for_test());
    // Attaching it again is refused with the same finding, and changes nothing.
    const Json before = pack;
    // Attaching checks the artwork against the current length of 1600, so a file that was accepted
    // at 1792 is now refused.
    EXPECT_EQ(error_of([&] { draft.attach_artwork("art/stadium.json"); }),
              "Recompile artwork pitch maps after changing geometry");
    EXPECT_EQ(pack, before);
}
