// SPDX-License-Identifier: GPL-3.0-or-later
// The form helpers every pane builds its rows with.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"
#include "shell/style.hpp"

#include "panes/whole_spin_box.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

// Where the fields of these cases are bound: the first team.
const kavra::JsonPath FORM_TEAM = {"teams", 0};

// Each case opens its own Window and drives widgets that forms() has built in the editor, then
// compares what the widget shows with what the pack holds and how many undo steps came of it. The
// binding cases start from target(), which puts one known team at the path FORM_TEAM names.
// Widgets and assertions therefore meet in the same JSON object, the widget through the path and
// the assertion through a reference or a new lookup.
class FormsTest : public QObject {
    Q_OBJECT
    TempHome home;

    // A target object inside the open pack, as the panes bind them.
    static Json& target(Window& w) {
        // Replaces the whole teams array, so a reference from an earlier call must not be used
        // after this one. Settling afterwards makes this setup the clean starting point: cases can
        // then expect dirty() to be false and count undo steps from zero.
        w->pack()["teams"] = Json::array({Json::object({{"name", "Old"}, {"zero", 0}, {"off", false}, {"n", 5}})});
        w->settle();
        return w->pack()["teams"][0];
    }

private slots:
    void text_field_longer_than_its_room_shows_its_start() {
        Window w;
        Json& team = target(w);
        // 203 characters, far more than a field 120 pixels wide can draw, with an ending that
        // differs from the rest. The second settle() keeps this direct write out of the dirty
        // check at the end.
        team["name"] = std::string(200, 'x') + "END";
        w->settle();
        const EntryRow row = w->forms().bind_entry(w->editor(), 2, QStringLiteral("Name"), FORM_TEAM, "name");
        row.field->setFixedWidth(120);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
        // The cursor decides which part of a long text is in view.
        QCOMPARE(row.field->cursorPosition(), 0);
        // What is drawn is the start: the first characters, not "END".
        const QImage drawn = row.field->grab().toImage();
        // Moving the cursor to the end scrolls the text, so a second grab must differ from the
        // first. If the field had opened at its end, both pictures would show the same part.
        row.field->setCursorPosition(int(row.field->text().size()));
        QVERIFY(drawn != row.field->grab().toImage());
        // Showing the field and moving its cursor are not edits.
        QVERIFY(!w->dirty());
    }

    // Fractions are cut before the range 1 to 99 is applied: "-0.9" becomes 0 and is then raised
    // to 1, while "150" comes down to 99. Text that gives no finite decimal number, such as "abc",
    // "0x10", "inf" or the overflowing "9e999", stores nothing.
    void int_field_reads_numbers_cuts_and_clamps() {
        struct Case {
            const char* text;
            std::optional<int> stored;
        };
        const Case cases[] = {{"12.7", 12},  {"150", 99},    {"abc", std::nullopt}, {" 7 ", 7},
                              {"1e1", 10},   {"-5", 1},      {"-0.9", 1},           {".5e2", 50},
                              {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt}, {"", std::nullopt},
                              {"9e999", std::nullopt}};
        for (const Case& c : cases) {
            // A new window for each row, so every row starts from a stored 5 and a clean pack.
            Window w;
            target(w);
            WholeSpinBox* box = w->forms().bind_int(w->editor(), 2, QStringLiteral("n"), FORM_TEAM, "n", 1, 99);
            QCOMPARE(box->text_value(), QStringLiteral("5"));
            box->set_text_value(QString::fromUtf8(c.text));
            QCOMPARE(box->text_value(), QString::fromUtf8(c.text));  // the text is never rewritten
            // An empty expectation means the old value, 5, is still in the pack.
            QCOMPARE(w->pack()["teams"][0]["n"], Json(c.stored.value_or(5)));
            // Unreadable text leaves the pack clean although the field shows it. A row expecting 5
            // would count as unchanged too.
            QCOMPARE(w->dirty(), c.stored.has_value() && *c.stored != 5);
        }
    }

    void int_field_changes_are_steps_of_their_own_and_a_missing_member_stays_missing() {
        Window w;
        Json& team = target(w);
        WholeSpinBox* box = w->forms().bind_int(w->editor(), 2, QStringLiteral("kit"), FORM_TEAM, "kit_record", -1, 83);
        QCOMPARE(box->text_value(), QStringLiteral("-1"));
        // Showing -1 for the absent member must not write it: opening a pane would otherwise alter
        // the pack.
        QVERIFY(!team.contains("kit_record"));
        box->set_text_value(QStringLiteral("4"));
        box->set_text_value(QStringLiteral("40"));
        box->stepBy(1);
        QCOMPARE(box->text_value(), QStringLiteral("41"));
        QCOMPARE(team["kit_record"], Json(41));
        // The texts 4 and 40 and the step up to 41 count as three, unlike typing in a text field,
        // which is grouped.
        QCOMPARE(w->document().undo_steps(), std::size_t{3});
    }

    void text_field_stores_text_cuts_to_its_limit_and_groups_typing() {
        Window w;
        Json& team = target(w);
        EntryRow row = w->forms().bind_entry(w->editor(), 2, QStringLiteral("Plate"), FORM_TEAM, "plate", 18, 8, QStringLiteral("why"));
        QCOMPARE(row.note->text(), QStringLiteral("why"));
        row.field->setText(QStringLiteral("ABCDEFGHIJKL"));  // pasted
        // Twelve letters against a limit of 8: the last four are dropped from the field as well as
        // from the pack, so the two agree.
        QCOMPARE(row.field->text(), QStringLiteral("ABCDEFGH"));
        QCOMPARE(team["plate"], Json("ABCDEFGH"));
        EntryRow name = w->forms().bind_entry(w->editor(), 3, QStringLiteral("Name"), FORM_TEAM, "name");
        // The plate edit above has already left its mark on the history, so the typing is measured
        // from this count.
        const std::size_t steps = w->document().undo_steps();
        name.field->setFocus();
        // With "Old" selected, the first key replaces it instead of adding to it.
        name.field->selectAll();
        QTest::keyClicks(name.field, QStringLiteral("Dunmore"));
        QCOMPARE(team["name"], Json("Dunmore"));
        QCOMPARE(w->document().undo_steps(), steps + 1);  // one burst, one step
        name.field->clear();
        QCOMPARE(team["name"], Json(""));  // empty text is stored as text
        w->on_undo();
        // One undo goes back past both the clearing and the typing, so the clearing joined the
        // typed step. The team is looked up again because undo may have replaced the object that
        // the earlier reference names.
        QCOMPARE(w->pack()["teams"][0]["name"], Json("Old"));
    }

    void fields_show_untruthy_members_as_empty_and_report_changes() {
        Window w;
        Json& team = target(w);
        int calls = 0;
        EntryRow zero = w->forms().bind_entry(w->editor(), 2, QStringLiteral("z"), FORM_TEAM, "zero", 34, std::nullopt, {},
                                       [&calls] { ++calls; });
        EntryRow off = w->forms().bind_entry(w->editor(), 3, QStringLiteral("o"), FORM_TEAM, "off");
        EntryRow number = w->forms().bind_entry(w->editor(), 4, QStringLiteral("n"), FORM_TEAM, "n");
        QCOMPARE(zero.field->text(), QString());
        QCOMPARE(off.field->text(), QString());
        QCOMPARE(number.field->text(), QStringLiteral("5"));
        // Showing 0 and false as empty text must not write that empty text back.
        QVERIFY(!w->dirty());
        zero.field->setText(QStringLiteral("3"));
        // A text field stores a string, even where the member held a number before.
        QCOMPARE(team["zero"], Json("3"));
        // Exactly one call also shows that binding the field did not count as a change.
        QCOMPARE(calls, 1);
    }

    void nothing_is_written_while_suspended() {
        Window w;
        target(w);
        EntryRow row = w->forms().bind_entry(w->editor(), 2, QStringLiteral("Name"), FORM_TEAM, "name");
        WholeSpinBox* box = w->forms().bind_int(w->editor(), 3, QStringLiteral("n"), FORM_TEAM, "n", 0, 9);
        QComboBox* combo = w->forms().bind_combo(w->editor(), 4, QStringLiteral("t"), FORM_TEAM, "tactics",
                                          {QStringLiteral("attacking"), QStringLiteral("balanced")});
        // A copy taken before suspension, to compare the whole pack and not just the three bound
        // members.
        const Json before = w->pack();
        w->session().set_suspended(true);
        row.field->setText(QStringLiteral("New"));
        box->set_text_value(QStringLiteral("7"));
        combo->setCurrentIndex(1);
        w->mark_dirty();
        // Suspension ends before the checks, so they also catch an edit that was merely held back
        // and written on release.
        w->session().set_suspended(false);
        QVERIFY(w->pack() == before);
        QCOMPARE(w->document().undo_steps(), std::size_t{0});
    }

    void combo_stores_the_choice_as_its_own_step() {
        Window w;
        Json& team = target(w);
        const QStringList values = {QStringLiteral("attacking"), QStringLiteral("balanced"), QStringLiteral("defensive")};
        QComboBox* combo = w->forms().bind_combo(w->editor(), 2, QStringLiteral("Tactics"), FORM_TEAM, "tactics", values);
        QCOMPARE(combo->currentText(), QString());
        // A missing member gives a combo with nothing chosen, and building it adds no member.
        QVERIFY(!team.contains("tactics"));
        combo->setCurrentIndex(0);
        combo->setCurrentIndex(2);
        QCOMPARE(team["tactics"], Json("defensive"));
        QCOMPARE(w->document().undo_steps(), std::size_t{2});
        // Written straight into the pack before binding, because the combo itself offers no such
        // value.
        team["shape"] = "9-9-9";
        QComboBox* odd = w->forms().bind_combo(w->editor(), 3, QStringLiteral("Shape"), FORM_TEAM, "shape", values);
        QCOMPARE(odd->currentIndex(), -1);
        QCOMPARE(odd->placeholderText(), QStringLiteral("9-9-9"));  // a value outside the list still shows
    }

    void heading_and_image_helpers() {
        Window w;
        w->clear_editor();
        w->forms().head(w->editor(), QStringLiteral("Title"), QStringLiteral("Below it"));
        auto* title = w->editor()->findChild<QLabel*>(QStringLiteral("heading"));
        auto* sub = w->editor()->findChild<QLabel*>(QStringLiteral("subheading"));
        QVERIFY(title && sub);
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSizeF(), QApplication::font().pointSizeF() * HEADING_RATIO);
        QCOMPARE(sub->text(), QStringLiteral("Below it"));
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // QPointer turns null when the label is deleted, which the last check of this case waits
        // for.
        QPointer<QLabel> shown = w->forms().picture(w->editor(), picture, {5, 1});
        QCOMPARE(shown->pixmap().size(), QSize(20, 10));
        // The label shows its own copy: the picture may change or go.
        picture.fill(Qt::blue);
        picture = QImage();
        QCOMPARE(shown->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown->parentWidget(), w->editor());
        w->clear_editor();
        // The retrying check runs the event loop, so a deletion that is deferred still gets its
        // turn.
        QTRY_VERIFY(!shown);  // and goes with its pane
    }
};

KAVRA_QTEST(FormsTest)
#include "tst_forms.moc"
