// SPDX-License-Identifier: GPL-3.0-or-later
// The stadium pane and the geometry side of its workspace: slot note, names,
// pitch picture, the draft table, the profile buttons, typing and dragging.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "image/qimage.hpp"
#include "knowledge/repo.hpp"
#include "panes/panes.hpp"
#include "dialogs/report_window.hpp"
#include "preview/preview.hpp"
#include "roster_builder.hpp"
#include "panes/whole_spin_box.hpp"

#include <QLabel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <vector>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Looked up by name on each call, so the tests can ask for it again after a pane was rebuilt
// without holding a pointer to a deleted button.
QPushButton* test_button(Window& w) { return find<QPushButton>(*w, "test_in_game"); }

// Double-clicks the first line of the report that starts with `start`.
bool open_finding(ReportWindow& report, const QString& start) {
    // Walks the report line by line. The result only tells that a line was found and clicked; what
    // the double click did is for the caller to check, through the selection and the focus.
    for (QTextBlock block = report.text()->document()->begin(); block.isValid(); block = block.next()) {
        // The first nine characters of a line stand before the finding's text, so `start` is
        // compared from the tenth on. A line shorter than that gives an empty string and is passed
        // over.
        if (!block.text().mid(9).startsWith(start)) continue;
        QTextCursor cursor(block);
        // `cursorRect` gives the caret before the line's first character, in viewport coordinates.
        // Four pixels to the right puts the click on the text instead of on its edge, and the
        // event has to go to the viewport for the point to be right.
        const QPoint at = report.text()->cursorRect(cursor).center() + QPoint(4, 0);
        QMouseEvent event(QEvent::MouseButtonDblClick, at, report.text()->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // `sendEvent` delivers before it returns, so the selection can be compared straight after
        // the call, and the event may live on the stack.
        QApplication::sendEvent(report.text()->viewport(), &event);
        return true;
    }
    return false;
}

}  // namespace

// Each slot opens a window of its own, so no slot builds on the pack, selection or undo history
// left by another. The two members are all that the slots share.
class StadiumPaneTest : public QObject {
    Q_OBJECT
    TempHome home;
    // One folder for the whole suite. The slots that write to it use different file names, so that
    // a file left by one is not read by another.
    kavra::test::TempDir files;

private slots:
    void slot_note_names_heading_and_tree_follow_in_place() {
        Window w;
        open_stadiums(w, {stadium_entry(3)});
        // The expected note is put together from the same stock table the application has, so the
        // test checks the wording and the choice of row 3 without repeating its name and yards.
        const Json& stock = knowledge::load()["stock_stadiums"][3];
        QCOMPARE(find<QLabel>(*w, "slot_note")->text(),
                 QString::fromStdString("Replaces " + plain(stock["name"]) + " (" + plain(stock["length"]) + " x " +
                                        plain(stock["width"]) + " yards)."));
        show_window(w);

        // The slot: note and tree label change, the box keeps focus and stays the same widget.
        auto* slot = find<WholeSpinBox>(*w, "stadium_id");
        slot->setFocus();
        slot->set_text_value(QStringLiteral("12"));
        // Slots count from zero: slot 12 is the thirteenth, which is why the note below asks for a
        // stadium_count of at least 13.
        QCOMPARE(w->pack()["stadiums"][0]["stadium_id"], Json(12));
        QCOMPARE(find<QLabel>(*w, "slot_note")->text(),
                 QStringLiteral("An added slot. Raise stadium_count on the Pack page to at least 13 or this ground is "
                                "refused."));
        QCOMPARE(tree_item(*w, "stadium:0")->text(0),
                 QStringLiteral("  ") + QString::fromStdString(pack::stadium_label(w->pack()["stadiums"][0])));
        // Compares addresses: a pane built again would hold a new box with the same value, and the
        // typing focus would be lost with the old one.
        QCOMPARE(find<WholeSpinBox>(*w, "stadium_id"), slot);
        QVERIFY(slot->hasFocus());

        // Names: cut to their limits as typed, focus and insertion point kept.
        find<QLineEdit>(*w, "display_name")->setText(QString());
        // The plate name was emptied just before, because the heading prefers it: with one left in
        // place, the heading would not show what is typed here.
        auto* name = find<QLineEdit>(*w, "name");
        name->setFocus();
        name->setText(QString());
        // Eight letters go in one key at a time and seven stay: "H" is dropped at the limit. The
        // insertion point must then be at 7, the end of the text, so a cut that writes the text
        // back may not move it.
        QTest::keyClicks(name, QStringLiteral("ABCDEFGH"));
        QCOMPARE(w->pack()["stadiums"][0]["name"], Json("ABCDEFG"));
        QVERIFY(name->hasFocus());
        QCOMPARE(name->cursorPosition(), 7);
        QCOMPARE(heading(*w), QStringLiteral("Stadium - ABCDEFG"));
        QCOMPARE(tree_item(*w, "stadium:0")->text(0),
                 QStringLiteral("  ") + QString::fromStdString(pack::stadium_label(w->pack()["stadiums"][0])));
        auto* plate = find<QLineEdit>(*w, "display_name");
        plate->setFocus();
        // Thirteen letters are typed and the first twelve kept, so this field's limit differs from
        // the seven of the short name.
        QTest::keyClicks(plate, QStringLiteral("ABCDEFGHIJKLM"));
        QCOMPARE(w->pack()["stadiums"][0]["display_name"], Json("ABCDEFGHIJKL"));
        QCOMPARE(heading(*w), QStringLiteral("Stadium - ABCDEFGHIJKL"));  // the plate name wins
        QVERIFY(plate->hasFocus());
        QCOMPARE(find<QLineEdit>(*w, "name"), name);  // never rebuilt under the typing
    }

    void pitch_picture_follows_length_and_width() {
        Window w;
        open_stadiums(w, {stadium_entry(8)});
        // Finds the label and takes its pixmap anew at each call, so it gives the picture as it is
        // after the latest edit.
        const auto shown = [&w] { return find<QLabel>(*w, "pitch_picture")->pixmap().toImage(); };
        // Draws the expected picture straight from the preview code. Both sides are brought to
        // RGBA8888 because QImage counts two images of different formats as unequal even when
        // their pixels look the same.
        const auto expected = [](int l, int wd) {
            return image::to_qimage(preview::pitch_size(Json(l), Json(wd))).convertToFormat(QImage::Format_RGBA8888);
        };
        find<WholeSpinBox>(*w, "pitch_length")->set_text_value(QStringLiteral("0"));
        find<WholeSpinBox>(*w, "pitch_width")->set_text_value(QStringLiteral("0"));
        QCOMPARE(shown().convertToFormat(QImage::Format_RGBA8888), expected(0, 0));
        find<WholeSpinBox>(*w, "pitch_length")->set_text_value(QStringLiteral("140"));
        find<WholeSpinBox>(*w, "pitch_width")->set_text_value(QStringLiteral("300"));  // clamped to 96
        QCOMPARE(w->pack()["stadiums"][0]["pitch_width"], Json(96));
        QCOMPARE(shown().convertToFormat(QImage::Format_RGBA8888), expected(140, 96));
        // Without this the two comparisons above would prove little: if both sizes gave the same
        // picture, a label that was not drawn again would pass as well.
        QVERIFY(expected(0, 0) != expected(140, 96));
    }

    // A stadium may do without a profile: it is playable as it is, its geometry fields are empty
    // and disabled, and the canvas shows a template only as a picture.
    void stadium_without_profile() {
        Window w;
        open_stadiums(w, {stadium_entry(13)});
        StadiumWorkspace* ws = workspace(w);
        QVERIFY(ws);
        for (const std::string& field : StadiumWorkspace::fields()) {
            QVERIFY(ws->widgets().variables.at(field)->text().isEmpty());
            QVERIFY(!ws->widgets().controls.at(field)->isEnabled());
        }
        // The layout offered at first comes from the slot number: 13 = 8 + 5 gives layout 5, and
        // the scene takes its length and width from that template.
        QCOMPARE(ws->widgets().base->currentText(), QStringLiteral("5"));  // 13 modulo 8
        QCOMPARE(ws->scene().length, double(profile::TEMPLATES[5].length_units));
        QCOMPARE(ws->scene().width, double(profile::TEMPLATES[5].width_units));
        QCOMPARE(ws->widgets().validation->text(), QStringLiteral("Uses the original gameplay layout. Display yards are separate."));
        QCOMPARE(ws->widgets().artwork->text(), QStringLiteral("Artwork: template graphics with compiled pitch markings"));
        QVERIFY(ws->ready_for_test());
        QVERIFY(test_button(w)->isEnabled());
        // The other layout's template is drawn at the next redraw; the handles do not react.
        ws->widgets().base->setCurrentIndex(2);
        ws->redraw();
        QCOMPARE(ws->scene().length, double(profile::TEMPLATES[2].length_units));
        // Pressing exactly on the handle shows that the missing profile is what stops the drag,
        // not a missed target. No edit may be opened either, since nothing would come to close it.
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        QVERIFY(!ws->drag_field());
        QVERIFY(!w->document().in_edit());
    }

    // Follows a value from the field to the draft and the pack: text that cannot be taken stays in
    // the draft and blocks the test button, while the pack keeps its last good value.
    void create_profile_then_typing_judges_at_once() {
        Window w;
        open_stadiums(w, {stadium_entry(9)});
        StadiumWorkspace* ws = workspace(w);
        ws->widgets().base->setCurrentIndex(3);
        // The button takes the layout chosen in the list, here 3, not the one that follows from
        // slot 9, which would be 1. The whole profile is one undo step.
        click(w->editor(), QStringLiteral("Create independent profile"));
        QCOMPARE(w->pack()["stadiums"][0]["stadium_profile"], profile::template_profile(3));
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
        QVERIFY(w->dirty());
        QCOMPARE(ws->widgets().variables.at("length_units")->text(), QStringLiteral("2048"));
        QCOMPARE(ws->widgets().variables.at("right_shear_anchor")->text(), QStringLiteral("2304"));
        QVERIFY(ws->widgets().controls.at("min_y")->isEnabled());
        QCOMPARE(ws->widgets().validation->text(), QStringLiteral("Geometry values validated"));
        // A second click must not replace the profile, as that would lose its artwork and edits.
        // It leaves a message and records no step.
        click(w->editor(), QStringLiteral("Create independent profile"));
        QCOMPARE(ws->widgets().validation->text(),
                 QStringLiteral("This stadium already has a profile. Reset geometry preserves its artwork."));
        QCOMPARE(w->document().undo_steps(), std::size_t{1});

        // Letters, a length off the grid, then the old value back: the test
        // button follows each keystroke's validation.
        QLineEdit* length = ws->widgets().variables.at("length_units");
        length->setText(QStringLiteral("20x8"));
        QCOMPARE(ws->widgets().validation->text(), QStringLiteral("Length: enter a whole engine-unit value"));
        QVERIFY(!ws->ready_for_test());
        QVERIFY(!test_button(w)->isEnabled());
        // The draft keeps the text letter for letter, so a pane built later can show it again and
        // the pack's check can report it.
        QCOMPARE(ws->stadium_draft()->raw_text("length_units"), std::optional<std::string>("20x8"));
        length->setText(QStringLiteral("1601"));
        QVERIFY(ws->widgets().validation->text().contains(QStringLiteral("Length: use a multiple of 32 between 1536 and 2048")));
        QVERIFY(!test_button(w)->isEnabled());
        // Neither "20x8" nor 1601 reached the pack. 1601 is 50 x 32 + 1, one unit off the grid,
        // and the upper bound of 2048 in its message is the length of template 3.
        QCOMPARE(stored(w, 0, "length_units"), Json(2048));
        length->setText(QStringLiteral("2048"));
        QVERIFY(ws->ready_for_test());
        QVERIFY(test_button(w)->isEnabled());
        QCOMPARE(ws->widgets().validation->text(), QStringLiteral("Geometry values validated"));
        // A width other than the template's is refused and blocks the test.
        ws->widgets().variables.at("width_units")->setText(QStringLiteral("608"));
        QVERIFY(!test_button(w)->isEnabled());
        // 608 is a multiple of 32 like 640, so it is not the grid that refuses it but the rule
        // that the width must be the template's.
        QCOMPARE(stored(w, 0, "width_units"), Json(640));
    }

    void length_drag_snaps_rescales_and_is_one_step() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 0)});
        show_window(w);
        StadiumWorkspace* ws = workspace(w);
        // Makes sure the window is laid out: the handle positions and the scale are worked out
        // from the canvas width, so a canvas not yet sized would make the numbers below
        // meaningless.
        QVERIFY(ws->widgets().canvas->width() > 300);
        const std::size_t steps = w->document().undo_steps();
        const double scale_before = ws->scale();
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        QCOMPARE(ws->drag_field(), std::optional<std::string>("length_units"));
        // The press has to give the canvas the keyboard, or the keys used during a drag, such as
        // Escape, would go to another widget.
        QVERIFY(ws->widgets().canvas->hasFocus());
        for (const double u : {1750.0, 1700.0, 1633.0, 1600.0}) {
            // The point is worked out again on every pass, because each new length can change the
            // scale and with it the pixel that stands for `u`.
            mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, u, 288), Qt::LeftButton);
            const long long shown = ws->widgets().variables.at("length_units")->text().toLongLong();
            QCOMPARE(shown % 32, 0LL);
            // The nearest multiple of 32 is taken: 1750 / 32 = 54.7 gives 55 and so 1760, 1700
            // gives 1696, 1633 gives 1632 and 1600 stays. All lie between 1536 and 1792, so only
            // the snapping is at work here.
            QCOMPARE(shown, static_cast<long long>(std::nearbyint(u / 32)) * 32);
            QCOMPARE(stored(w, 0, "length_units"), Json(shown));
        }
        // The canvas was drawn again for the new length on every step.
        const double fit = std::min(std::max(1.0, ws->widgets().canvas->width() - 72.0) / (1600 + 576 + 160), 170.0 / (576 + 160));
        // The pitch of 1600 x 576 with 160 units added each way must fit both ways, and the
        // smaller scale wins. On a canvas of some 612 pixels or more the height decides, with 170
        // / 736 = about 0.231; on a narrower one the width does.
        QCOMPARE(ws->scale(), fit);
        // A shorter pitch can only be drawn larger or at the same scale. It is the same where the
        // height is the limit, hence not a strict comparison.
        QVERIFY(ws->scale() >= scale_before);
        QCOMPARE(ws->scene().length, 1600.0);
        QCOMPARE(handle(*ws, "length_units"), canvas_point(*ws, 1600, 288));
        QCOMPARE(w->document().undo_steps(), steps);  // nothing recorded while dragging
        mouse(ws->widgets().canvas, QEvent::MouseButtonRelease, canvas_point(*ws, 1600, 288), Qt::NoButton);
        QVERIFY(!ws->drag_field());
        // Four moves make one step: they share the edit that the press opened and the release
        // closed.
        QCOMPARE(w->document().undo_steps(), steps + 1);
        QVERIFY(w->dirty());

        // Beyond the template length the handle stops at it, and below the
        // least length at that: every position is one the pack takes.
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1700, 288), Qt::LeftButton);
        // 1900 would snap to 1888, above the template's 1792, so the length stops there. The move
        // below to 1200 stops at 1536 in the same way, and neither leaves a value that blocks the
        // test.
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1900, 288), Qt::LeftButton);
        QCOMPARE(ws->widgets().variables.at("length_units")->text(), QStringLiteral("1792"));
        QCOMPARE(stored(w, 0, "length_units"), Json(1792));
        QVERIFY(ws->ready_for_test());
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1200, 288), Qt::LeftButton);
        QCOMPARE(ws->widgets().variables.at("length_units")->text(), QStringLiteral("1536"));
        QCOMPARE(stored(w, 0, "length_units"), Json(1536));
        QVERIFY(test_button(w)->isEnabled());
        mouse(ws->widgets().canvas, QEvent::MouseButtonRelease, canvas_point(*ws, 1200, 288), Qt::NoButton);
        QCOMPARE(w->document().undo_steps(), steps + 2);
    }

    // Escape has to undo three things together: the pack's contents, the open edit and the draft's
    // text. The draft object itself lives on, and the pane built anew must work on it.
    void escape_cancels_a_drag_and_the_pane_edits_the_restored_stadium() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 0)});
        show_window(w);
        StadiumWorkspace* ws = workspace(w);
        draft::StadiumDraft* draft = ws->stadium_draft();
        const std::size_t steps = w->document().undo_steps();
        // A copy, not a reference, so that it keeps the state from before the drag while the pack
        // changes.
        const Json before = w->pack();
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1600, 288), Qt::LeftButton);
        mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 1950, 288), Qt::LeftButton);
        // Shows that the drag left text in the draft, so finding it empty after Escape means that
        // it was cleared.
        QVERIFY(!ws->stadium_draft()->raw().empty());
        // Escape builds the pane again and may delete this canvas. QPointer turns null then, so
        // the late release below is sent only to a canvas that still exists.
        QPointer<StadiumCanvas> old_canvas = ws->widgets().canvas;
        QTest::keyClick(ws->widgets().canvas, Qt::Key_Escape);
        QCOMPARE(w->pack(), before);
        QVERIFY(!w->document().in_edit());
        QVERIFY(draft->raw().empty());
        QVERIFY(!draft->dragging());
        // The pane was built again on the same draft.
        StadiumWorkspace* rebuilt = workspace(w);
        QVERIFY(rebuilt && rebuilt != ws);
        QCOMPARE(rebuilt->stadium_draft(), draft);
        QCOMPARE(rebuilt->widgets().variables.at("length_units")->text(), QStringLiteral("1792"));
        // The release that follows does nothing.
        if (old_canvas) mouse(old_canvas, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
        mouse(rebuilt->widgets().canvas, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
        // A cancelled drag leaves no step, and a release without a press before it adds none.
        QCOMPARE(w->document().undo_steps(), steps);
        // An edit of the pane's own fields reaches the stadium the pack now holds.
        find<QLineEdit>(*w, "name")->setText(QStringLiteral("KEPT"));
        QCOMPARE(w->pack()["stadiums"][0]["name"], Json("KEPT"));
        find<WholeSpinBox>(*w, "pitch_length")->set_text_value(QStringLiteral("120"));
        QCOMPARE(w->pack()["stadiums"][0]["pitch_length"], Json(120));
        // The two edits count as two steps, so the cancelled drag left no open edit that would
        // have gathered them into one.
        QCOMPARE(w->document().undo_steps(), steps + 2);
    }

    void width_drag_and_reset_geometry_keeping_artwork() {
        Window w;
        // Values that differ from the template (length 1600, min_y 128) show what a reset puts
        // back; the artwork path and the extra camera key show what it must leave alone.
        Json stadium = stadium_entry(8, 0);
        stadium["stadium_profile"]["artwork"] = "art/stadium.json";
        stadium["stadium_profile"]["geometry"]["length_units"] = 1600;
        stadium["stadium_profile"]["geometry"]["camera"]["min_y"] = 128;
        stadium["stadium_profile"]["geometry"]["camera"]["note"] = "mine";
        open_stadiums(w, {stadium});
        show_window(w);
        StadiumWorkspace* ws = workspace(w);
        mouse(ws->widgets().canvas, QEvent::MouseButtonPress, handle(*ws, "width_units"), Qt::LeftButton);
        QCOMPARE(ws->drag_field(), std::optional<std::string>("width_units"));
        // Only the template's width is accepted, so the handle stays at it
        // whichever way it is pulled.
        for (const double v : {610.0, 300.0}) {
            mouse(ws->widgets().canvas, QEvent::MouseMove, canvas_point(*ws, 800, v), Qt::LeftButton);
            QCOMPARE(ws->widgets().variables.at("width_units")->text(), QStringLiteral("576"));
            QCOMPARE(stored(w, 0, "width_units"), Json(576));
        }
        mouse(ws->widgets().canvas, QEvent::MouseButtonRelease, canvas_point(*ws, 800, 300), Qt::NoButton);

        // Counted after the width drag, so that the difference below is the reset's alone.
        const std::size_t steps = w->document().undo_steps();
        click(w->editor(), QStringLiteral("Reset geometry"));
        const Json& profile = w->pack()["stadiums"][0]["stadium_profile"];
        QCOMPARE(profile["artwork"], Json("art/stadium.json"));
        QCOMPARE(profile["geometry"]["length_units"], Json(1792));
        QCOMPARE(profile["geometry"]["camera"]["min_y"], Json(96));
        // The reset sets the template's values inside the camera object instead of replacing the
        // object, so a key the template does not have survives.
        QCOMPARE(profile["geometry"]["camera"]["note"], Json("mine"));
        // Length and camera are both put back, yet one undo takes back the whole reset.
        QCOMPARE(w->document().undo_steps(), steps + 1);
        QVERIFY(ws->stadium_draft()->raw().empty());
        QCOMPARE(ws->widgets().variables.at("width_units")->text(), QStringLiteral("576"));
    }

    void bank_and_slot_choices_follow_the_layout() {
        struct Case {
            int base, slot_count, banks;
        };
        // The four layouts pair slot counts 2 and 5 with bank counts 2 and 3 in every combination,
        // so neither list can pass by following the other's count.
        for (const Case c : {Case{2, 2, 2}, Case{6, 5, 2}, Case{7, 2, 3}, Case{4, 5, 3}}) {
            Window w;
            open_stadiums(w, {stadium_entry(8, c.base)});
            StadiumWorkspace* ws = workspace(w);
            QCOMPARE(ws->widgets().slot->count(), c.slot_count);
            QCOMPARE(ws->widgets().bank->count(), c.banks);
            // The entries are numbered from zero, so a list of five ends with "4".
            QCOMPARE(ws->widgets().slot->itemText(c.slot_count - 1), QString::number(c.slot_count - 1));
        }
        // A choice left outside the new list is kept as it was.
        Window w;
        open_stadiums(w, {stadium_entry(8)});
        StadiumWorkspace* ws = workspace(w);
        ws->widgets().bank->setCurrentIndex(2);
        ws->widgets().base->setCurrentIndex(6);
        click(w->editor(), QStringLiteral("Create independent profile"));
        QCOMPARE(ws->widgets().bank->count(), 2);
        // Bank 2 is the third entry and layout 6 has only two, so no item can stand for it. The
        // combo box shows it as its placeholder text, which Qt displays while no item is current,
        // and the choice is not silently changed to a valid one.
        QCOMPARE(ws->widgets().bank->placeholderText(), QStringLiteral("2"));
    }

    // A command that changes the pack while a pitch edge is held first ends
    // the drag as its release would: the drag is a step of its own, the
    // release that follows changes nothing, and later edits are steps of
    // their own again.
    void a_command_during_a_drag_ends_the_drag_first() {
        // Every case opens its pack under this path. The "Open" case reads the file back and gets
        // 1792, because the drag to 1600 was not saved.
        const std::filesystem::path file = files / "dragged.json";
        using Command = std::function<void(Window&, QWidget* canvas)>;
        struct Case {
            const char* name;
            Command command;
            std::optional<int> length_after;  // stadium 0's stored length afterwards; nothing when it is gone
        };
        // Each drag goes from 1792 to 1600, so the expected length tells what became of it. Most
        // commands keep 1600. Undo gives 1792 because the drag, closed first, is the very step it
        // takes back; Redo finds nothing to redo after it. Delete and New leave no stadium.
        const std::vector<Case> cases = {
            {"Delete key", [](Window&, QWidget* canvas) { QTest::keyClick(canvas, Qt::Key_Delete); }, std::nullopt},
            {"Add stadium", [](Window& w, QWidget*) { w->on_add_stadium(); }, 1600},
            {"Add team", [](Window& w, QWidget*) { w->on_add_team(); }, 1600},
            {"Duplicate", [](Window& w, QWidget*) { w->on_duplicate(); }, 1600},
            {"Import",
             [](Window& w, QWidget*) {
                 // A failed QVERIFY returns from this lambda only. The test counts as failed, but
                 // the loop goes on with its own checks.
                 QVERIFY(w->import_stadium(3));
                 w->mark_dirty();
                 w->refresh_tree(true);
             },
             1600},
            {"Undo key", [](Window&, QWidget* canvas) { QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier); },
             1792},
            {"Redo key", [](Window&, QWidget* canvas) { QTest::keyClick(canvas, Qt::Key_Y, Qt::ControlModifier); },
             1600},
            {"New",
             [](Window& w, QWidget*) {
                 // The answer is queued before the command, which asks about the unsaved drag
                 // while it runs.
                 w.dialogs->answers.push_back(Answer::no);
                 w->on_new();
             },
             std::nullopt},
            {"Open",
             [&file](Window& w, QWidget*) {
                 w.dialogs->answers.push_back(Answer::no);
                 w.dialogs->files.push_back(file);
                 w->on_open();
             },
             1792},
            {"Pane rebuild", [](Window& w, QWidget*) { select(*w, "pack"); }, 1600},
        };
        for (const Case& c : cases) {
            Window w;
            // Gives the window a made-up cartridge image, so that the import has stadiums to read.
            w->use_cartridge(synthetic::build_image());
            open_stadiums(w, {stadium_entry(8, 0)}, file);
            show_window(w);
            StadiumWorkspace* ws = workspace(w);
            // Several commands build the pane again or remove it, and the canvas goes with it. The
            // pointer turns null then instead of dangling.
            QPointer<StadiumCanvas> canvas = ws->widgets().canvas;
            // Worked out once, before the command, since the workspace it is measured on may be
            // gone by the time of the release.
            const QPointF end = canvas_point(*ws, 1600, 288);
            mouse(canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
            mouse(canvas, QEvent::MouseMove, end, Qt::LeftButton);
            // The case is only worth anything if the edit is open at this moment. The name is
            // passed along so that a failure tells which case it was.
            QVERIFY2(w->document().in_edit(), c.name);

            c.command(w, canvas);
            QVERIFY2(!w->document().in_edit(), c.name);
            const Json* stadiums = member(w->pack(), "stadiums");
            // A pack without a stadium list and one with an empty list both count as having no
            // stadium.
            const bool present = stadiums && !stadiums->empty();
            QVERIFY2(present == c.length_after.has_value(), c.name);
            if (present) QCOMPARE(stored(w, 0, "length_units"), Json(*c.length_after));

            // The release, wherever the button comes up, changes nothing.
            const Json after_command = w->pack();
            // Taken after the command, because the commands add different numbers of steps: undo
            // takes one away, and adding a team leaves one for the drag and one for the team.
            const std::size_t steps = w->document().undo_steps();
            if (canvas) mouse(canvas, QEvent::MouseButtonRelease, end, Qt::NoButton);
            QVERIFY2(w->pack() == after_command, c.name);
            QCOMPARE(w->document().undo_steps(), steps);

            // Two later edits are two steps; one undo takes back only the last.
            w->on_add_team();
            w->on_add_team();
            // An edit left open by the drag would take in both additions, and the count would not
            // rise by two.
            QCOMPARE(w->document().undo_steps(), steps + 2);
            w->on_undo();
            QCOMPARE(w->document().undo_steps(), steps + 1);
            // One of the two teams is still there after the undo, so the pack still differs from
            // its saved state.
            QVERIFY2(w->dirty(), c.name);

            // A handle takes a new drag.
            if (present) {
                // The command and the added teams moved the selection, so the stadium is chosen
                // again to get a workspace.
                select(*w, "stadium:0");
                StadiumWorkspace* again = workspace(w);
                mouse(again->widgets().canvas, QEvent::MouseButtonPress, handle(*again, "length_units"), Qt::LeftButton);
                QVERIFY2(again->drag_field(), c.name);
                // This message would show that the earlier drag's edit was still open when the new
                // one was to begin.
                QVERIFY2(!again->widgets().validation->text().contains(QStringLiteral("already open")), c.name);
                mouse(again->widgets().canvas, QEvent::MouseButtonRelease, handle(*again, "length_units"), Qt::NoButton);
                QVERIFY2(!w->document().in_edit(), c.name);
            }
        }
    }

    // Deleting a stadium drops its draft, so an entry added in its place
    // starts clean whatever storage the pack gives it.
    void a_stadium_added_after_a_delete_starts_without_the_old_draft() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 0), stadium_entry(9, 0)}, std::nullopt, 1);
        // Runs the full check of the pack. The typed text "16a" is not in the pack itself, so this
        // finding can only come from a live draft, and it tells whether one is left behind.
        const auto typed_finding = [&w] {
            const std::vector<std::string> errors = w->check_pack().errors;
            return std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
                return e.find("Enter a whole engine-unit value") != std::string::npos;
            });
        };
        workspace(w)->widgets().variables.at("length_units")->setText(QStringLiteral("16a"));
        QVERIFY(typed_finding());
        w->on_delete();
        QVERIFY(!typed_finding());
        // No draft at all is left: stadium 0 was not shown in a pane here, and a draft is made
        // when its stadium is shown.
        QCOMPARE(w->stadium_drafts().size(), std::size_t{0});
        w->on_add_stadium();
        // The new stadium takes the very position of the deleted one, which is where a draft
        // looked up by index, or by the address of its entry, would wrongly turn up again.
        QCOMPARE(w->selection(), std::string("stadium:1"));
        QVERIFY(workspace(w));
        QVERIFY(workspace(w)->stadium_draft()->raw().empty());
        QVERIFY(!typed_finding());
        // The same with the new entry given a profile like the old one's.
        click(w->editor(), QStringLiteral("Create independent profile"));
        QVERIFY(workspace(w)->stadium_draft()->profile());
        QVERIFY(workspace(w)->stadium_draft()->raw().empty());
        QVERIFY(!typed_finding());
    }

    // A draft belongs to a stadium, not to a position: it moves along when an earlier stadium is
    // deleted, and it ends when undo replaces the entry it was made for.
    void drafts_follow_their_stadium_and_die_with_undo() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 0), stadium_entry(9, 0)}, std::nullopt, 1);
        draft::StadiumDraft* second = workspace(w)->stadium_draft();
        QCOMPARE(second->index, 1);
        // Text the pack cannot take is used as a mark: it exists only in the draft, so seeing it
        // again later proves that the same draft is shown.
        workspace(w)->widgets().variables.at("length_units")->setText(QStringLiteral("16a"));
        select(*w, "stadium:0");
        draft::StadiumDraft* first = workspace(w)->stadium_draft();
        QVERIFY(first != second);
        // Deletes stadium 0, which is selected. The second one moves from index 1 to 0, and its
        // draft's index has to move with it.
        w->on_delete();
        select(*w, "stadium:0");
        QCOMPARE(workspace(w)->stadium_draft(), second);  // the same draft, at its new position
        QCOMPARE(second->index, 0);
        QCOMPARE(workspace(w)->widgets().variables.at("length_units")->text(), QStringLiteral("16a"));
        QCOMPARE(w->stadium_drafts().size(), std::size_t{1});

        // A geometry edit, then undo: the entry was replaced, so the draft is new.
        workspace(w)->widgets().variables.at("length_units")->setText(QStringLiteral("1600"));
        QCOMPARE(stored(w, 0, "length_units"), Json(1600));
        w->on_undo();
        QCOMPARE(w->selection(), std::string("stadium:0"));
        QVERIFY(workspace(w));
        QVERIFY(workspace(w)->stadium_draft()->raw().empty());
        // Undo brings back the stored 1792 and not "16a", since typed text that was not taken is
        // no part of the history.
        QCOMPARE(workspace(w)->widgets().variables.at("length_units")->text(), QStringLiteral("1792"));
        QCOMPARE(w->stadium_drafts().size(), std::size_t{1});
    }

    void opening_a_pack_starts_a_clean_history_without_the_old_drafts() {
        Window w;
        const std::filesystem::path first = files / "first.json";
        open_stadiums(w, {stadium_entry(8, 0)}, first);
        QCOMPARE(w->document().path, std::optional(first));
        workspace(w)->widgets().variables.at("length_units")->setText(QStringLiteral("16a"));
        QCOMPARE(w->stadium_drafts().size(), std::size_t{1});
        const auto typed_finding = [&w] {
            const std::vector<std::string> errors = w->check_pack().errors;
            return std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
                return e.find("Enter a whole engine-unit value") != std::string::npos;
            });
        };
        QVERIFY(typed_finding());
        w->on_add_team();
        QVERIFY(w->dirty());

        // The same stadiums in another file, opened over the unsaved changes.
        const std::filesystem::path second = files / "second.json";
        // Copies what is on disk, not what the window holds, so the second file has the stadium
        // but not the team added since.
        pack::save(pack::load(first), second);
        // Both replies are queued before the command: first no to saving the changes, then the
        // file to open.
        w.dialogs->answers.push_back(Answer::no);
        w.dialogs->files.push_back(second);
        w->on_open();
        QCOMPARE(w->status(), QStringLiteral("Opened second.json"));
        QCOMPARE(w->stadium_drafts().size(), std::size_t{0});
        QCOMPARE(w->document().path, std::optional(second));
        QVERIFY(!w->dirty() && !w->document().dirty());
        QCOMPARE(w->document().undo_steps(), std::size_t{0});
        QCOMPARE(w->pack()["teams"].size(), std::size_t{0});
        // With the old history still in place, this would bring back a state of the first pack.
        w->on_undo();  // nothing to undo in the new history
        QCOMPARE(w->pack()["teams"].size(), std::size_t{0});
        QVERIFY(!typed_finding());
        select(*w, "stadium:0");
        QVERIFY(workspace(w)->stadium_draft()->raw().empty());
        QCOMPARE(workspace(w)->widgets().variables.at("length_units")->text(), QStringLiteral("1792"));
        // Compares addresses: the draft must write to the document the window holds now, or edits
        // would go to a history nobody sees.
        QCOMPARE(&workspace(w)->stadium_draft()->document, &w->document());

        // Edits go to the new history, and New gives the next pack one without a file.
        workspace(w)->widgets().variables.at("length_units")->setText(QStringLiteral("1600"));
        QCOMPARE(w->document().undo_steps(), std::size_t{1});
        w.dialogs->answers.push_back(Answer::no);
        w->on_new();
        QCOMPARE(w->stadium_drafts().size(), std::size_t{0});
        // A new pack has no file yet, so the path of the pack opened before must not stay, or a
        // save would write over that file.
        QCOMPARE(w->document().path, std::nullopt);
        QCOMPARE(w->document().undo_steps(), std::size_t{0});
        QVERIFY(!w->dirty() && !w->document().dirty());
    }

    void saving_gives_the_shown_workspace_its_folder() {
        Window w;
        w->use_cartridge(synthetic::build_image());
        open_stadiums(w, {stadium_entry(8, 0)});
        StadiumWorkspace* ws = workspace(w);
        // The folder is unknown until the pack is saved. The stadium has a profile already, so of
        // the two conditions in the message below only the save is missing.
        QVERIFY(!ws->stadium_draft()->pack_dir);
        click(w->editor(), QStringLiteral("Create editable artwork"));
        QCOMPARE(ws->widgets().validation->text(), QStringLiteral("Save the pack and create an independent profile first."));
        const std::filesystem::path file = files / "first-save.json";
        w.dialogs->files.push_back(file);
        w->on_save();
        QCOMPARE(workspace(w), ws);  // saving does not rebuild the pane
        // The draft of the open pane learns the folder through the save itself, as no rebuild
        // comes to pass it on.
        QCOMPARE(ws->stadium_draft()->pack_dir, std::optional(std::filesystem::absolute(files.path())));
        QCOMPARE(ws->widgets().art_usage->text(), QStringLiteral("Attach an authored artwork manifest first"));
        click(w->editor(), QStringLiteral("Create editable artwork"));
        // The manifest's name is stored relative to the pack's folder, which is why it is joined
        // to `files` below. Its middle part is left open: only the start and the end are compared.
        const std::string name = plain(w->pack()["stadiums"][0]["stadium_profile"]["artwork"]);
        QVERIFY2(name.starts_with("stadium-art-") && name.ends_with("/stadium.json"), name.c_str());
        QVERIFY(std::filesystem::is_regular_file(files / name));
    }

    void check_window_double_click_opens_the_finding() {
        Window w;
        // This stadium gives a finding with a location in the pack: 1601 is off the 32-unit grid,
        // and unlike a typed value it is stored.
        Json stadium = stadium_entry(9, 0);
        stadium["stadium_profile"]["geometry"]["length_units"] = 1601;
        open_stadiums(w, {stadium_entry(8, 0), stadium});
        Json pack = w->pack();
        // One team yields two kinds of finding, its own colour and its player's position. The id 5
        // differs from the index 0, so a link that mixes up the two selects nothing right.
        Json team = {{"team_id", 5}, {"shirt", "not a colour"}};
        team["players"] = Json::array({Json{{"name", "A"}, {"position", "XX"}}});
        pack["teams"] = Json::array({team});
        w->replace_pack(pack);
        w->settle();
        w->refresh_tree(false, std::string("stadium:1"));
        show_window(w);
        workspace(w)->widgets().variables.at("min_y")->setText(QStringLiteral("9q"));  // a draft's finding, without location
        w->refresh_tree(true);
        w->on_validate();
        auto* report = w->findChild<ReportWindow*>();
        QVERIFY(report);
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report));

        // The colon in each start matters: "team 5: " does not match the line of "team 5 slot 0:
        // ", so each call opens its own finding.
        QVERIFY(open_finding(*report, QStringLiteral("team 5 slot 0: ")));
        QCOMPARE(w->selection(), std::string("player:0:0"));
        QVERIFY(open_finding(*report, QStringLiteral("team 5: ")));
        QCOMPARE(w->selection(), std::string("team:0"));
        // The text names no stadium, so the report must have kept which draft the finding came
        // from to arrive at the second one.
        QVERIFY(open_finding(*report, QStringLiteral("Enter a whole engine-unit value")));
        QCOMPARE(w->selection(), std::string("stadium:1"));
        QLineEdit* min_y = workspace(w)->widgets().controls.at("min_y");
        // The focus may arrive only after the event loop has run, so the test waits for it instead
        // of checking once.
        QTRY_VERIFY(min_y->hasFocus());
        QCOMPARE(min_y->selectedText(), QStringLiteral("9q"));

        // A finding located in the pack itself focuses its field the same way.
        workspace(w)->widgets().variables.at("min_y")->setText(QStringLiteral("96"));
        w->refresh_tree(true);
        w->on_validate();
        // The first report is still a child of the window. Qt keeps children in the order they
        // were added, so the last one is the new report.
        auto reports = w->findChildren<ReportWindow*>();
        ReportWindow* second = reports.back();
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QVERIFY(open_finding(*second, QStringLiteral("stadiums.1.stadium_profile.geometry.length_units: ")));
        QCOMPARE(w->selection(), std::string("stadium:1"));
        QTRY_VERIFY(workspace(w)->widgets().controls.at("length_units")->hasFocus());
        QCOMPARE(workspace(w)->widgets().controls.at("length_units")->selectedText(), QStringLiteral("1601"));
        // A message without a location leads nowhere, and the function says so with an empty
        // result instead of guessing an entry.
        QVERIFY(!locate_finding(w->pack(), {}, "pack.json: something"));
    }

    void focus_diagnostic_selects_the_field() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 0)});
        show_window(w);
        StadiumWorkspace* ws = workspace(w);
        // Starts from the other tab, so that the switch to the geometry tab below is the work of
        // `focus_diagnostic`.
        ws->widgets().notebook->setCurrentWidget(ws->widgets().artwork_tab);
        ws->widgets().variables.at("max_y")->setText(QStringLiteral("7x"));
        const std::vector<Diagnostic> found = ws->stadium_draft()->diagnostics();
        QCOMPARE(found.size(), std::size_t{1});
        QVERIFY(ws->focus_diagnostic(found.front()));
        QCOMPARE(ws->widgets().notebook->currentWidget(), ws->widgets().geometry_tab);
        QVERIFY(ws->widgets().controls.at("max_y")->hasFocus());
        QCOMPARE(ws->widgets().controls.at("max_y")->selectedText(), QStringLiteral("7x"));
        // The artwork path is no geometry field, so the call must return false and leave it to the
        // caller to do something else.
        QVERIFY(!ws->focus_diagnostic(Diagnostic::error({"stadiums", 0, "stadium_profile", "artwork"}, "x")));
    }
};

// The class is defined in a .cpp file, so its meta-object code is included below, after the full
// definition it refers to.
KAVRA_QTEST(StadiumPaneTest)
#include "image/qimage.hpp"
#include "tst_stadium_pane.moc"
