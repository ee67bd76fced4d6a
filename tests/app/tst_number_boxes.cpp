// SPDX-License-Identifier: GPL-3.0-or-later
// Number boxes show what is stored: text that does not stand for a whole
// number in range is marked while it is typed (the palette's error colour,
// the range in the tool tip), and once the box loses the focus or Enter is
// pressed it shows the stored value again. Driven with real keys.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"

#include "pack/model.hpp"
#include "panes/whole_spin_box.hpp"
#include "shell/style.hpp"

#include <QLineEdit>
#include <QSlider>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

Json one_player_pack(const Json& player) {
    Json pack = pack::new_pack();
    Json team = pack::new_team(true);
    team["players"] = Json::array({player});
    pack["teams"] = Json::array({team});
    return pack;
}

void open_one_player(Window& w, const Json& player) {
    w->replace_pack(one_player_pack(player));
    w->settle();
    w->refresh_tree(false, std::string("player:0:0"));
    show_window(w);
}

Json player_value(Window& w, const char* key) { return w->pack()["teams"][0]["players"][0][key]; }

// Clicks into the box and types `text` over what it holds.
void type_over(WholeSpinBox* box, const QString& text) {
    QVERIFY(box);
    QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QCOMPARE(box->text_value(), text);
}

// The box's text is drawn in the error colour.
bool drawn_as_error(const WholeSpinBox* box) {
    const QPalette& palette = box->findChild<QLineEdit*>()->palette();
    return palette.color(QPalette::Active, QPalette::Text) == error_text_colour(palette, QPalette::Active);
}

}  // namespace

class NumberBoxesTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void stands_for_whole_takes_only_what_is_stored_as_it_is() {
        for (const char* text : {"7", " 7 ", "+7", "7.0", "0.7e1", "07", "1", "99"})
            QVERIFY2(stands_for_whole(QString::fromLatin1(text), 1, 99), text);
        for (const char* text : {"7.5", "150", "0", "-5", "abc", "", "1e999", "nan", "0x10", "9 9"})
            QVERIFY2(!stands_for_whole(QString::fromLatin1(text), 1, 99), text);
    }

    // 150 in a rating box: 99 is stored at once, the box is marked while the
    // text stays as typed, and Tab away shows 99.
    void a_rating_typed_out_of_range_shows_the_stored_value_when_left() {
        Window w;
        open_one_player(w, Json{{"name", "Ann"}, {"speed", 50}});
        auto* speed = find<WholeSpinBox>(*w, "speed");
        const QString tip_before = speed->toolTip();
        type_over(speed, QStringLiteral("150"));
        QCOMPARE(player_value(w, "speed"), Json(99));
        QCOMPARE(find<QSlider>(*w, "speed_scale")->value(), 99);
        QVERIFY(marked_invalid(speed));
        QVERIFY(drawn_as_error(speed));
        QVERIFY2(speed->toolTip().contains(QStringLiteral("from 0 to 99")), qPrintable(speed->toolTip()));
        QVERIFY2(speed->toolTip().contains(QStringLiteral("99.")), qPrintable(speed->toolTip()));
        const std::size_t steps = w->document().undo_steps();

        QTest::keyClick(speed, Qt::Key_Tab);
        QVERIFY(!speed->hasFocus());
        QCOMPARE(speed->text_value(), QStringLiteral("99"));
        QCOMPARE(player_value(w, "speed"), Json(99));
        QVERIFY(!marked_invalid(speed));
        QVERIFY(!drawn_as_error(speed));
        QCOMPARE(speed->toolTip(), tip_before);
        QCOMPARE(w->document().undo_steps(), steps);  // showing it again records nothing
    }

    // Letters keep the old value, and Enter shows it again.
    void letters_bring_the_old_value_back_on_enter() {
        Window w;
        open_one_player(w, Json{{"name", "Ann"}, {"speed", 50}});
        auto* speed = find<WholeSpinBox>(*w, "speed");
        const std::size_t steps = w->document().undo_steps();
        type_over(speed, QStringLiteral("abc"));
        QCOMPARE(player_value(w, "speed"), Json(50));
        QVERIFY(marked_invalid(speed));
        QVERIFY2(speed->toolTip().contains(QStringLiteral("50")), qPrintable(speed->toolTip()));
        QTest::keyClick(speed, Qt::Key_Return);
        QVERIFY(speed->hasFocus());
        QCOMPARE(speed->text_value(), QStringLiteral("50"));
        QVERIFY(!marked_invalid(speed));
        QCOMPARE(player_value(w, "speed"), Json(50));
        QCOMPARE(w->document().undo_steps(), steps);
    }

    // A form's box: each case typed, then Tab; a number in range is never marked.
    void a_form_box_shows_what_it_stored() {
        struct Case {
            const char* typed;
            bool marked;
            int kept;
        };
        const Case cases[] = {{"-5", true, 1}, {"12.7", true, 12}, {"1e1", false, 10}, {"42", false, 42},
                              {"", true, 7},   {" 8 ", false, 8}};
        for (const Case& c : cases) {
            Window w;
            open_one_player(w, Json{{"name", "Ann"}, {"shirt_number", 7}});
            auto* shirt = find<WholeSpinBox>(*w, "shirt_number");
            QTest::mouseClick(shirt->findChild<QLineEdit*>(), Qt::LeftButton);
            QTest::keyClick(shirt, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(shirt, Qt::Key_Delete);
            for (const QChar key : QString::fromLatin1(c.typed)) {
                QTest::keyClicks(shirt, QString(key));
                // Marked exactly while the text is not a whole number in range.
                QCOMPARE(marked_invalid(shirt), !stands_for_whole(shirt->text_value(), 1, 99));
            }
            QVERIFY2(marked_invalid(shirt) == c.marked, c.typed);
            QCOMPARE(player_value(w, "shirt_number"), Json(c.kept));
            QTest::keyClick(shirt, Qt::Key_Tab);
            QVERIFY2(shirt->text_value() == QString::number(c.kept), c.typed);
            QVERIFY2(!marked_invalid(shirt), c.typed);
        }
    }

    // A pack value outside the range is shown as it is, marked, and comes
    // back after text that cannot be stored; nothing is written meanwhile.
    void a_stored_value_out_of_range_is_marked_and_kept() {
        Window w;
        open_one_player(w, Json{{"name", "Ann"}, {"shirt_number", 150}});
        auto* shirt = find<WholeSpinBox>(*w, "shirt_number");
        QCOMPARE(shirt->text_value(), QStringLiteral("150"));
        QVERIFY(marked_invalid(shirt));
        const std::size_t steps = w->document().undo_steps();  // the ratings the pane filled in
        type_over(shirt, QStringLiteral("x"));
        QTest::keyClick(shirt, Qt::Key_Tab);
        QCOMPARE(shirt->text_value(), QStringLiteral("150"));
        QCOMPARE(player_value(w, "shirt_number"), Json(150));
        QCOMPARE(w->document().undo_steps(), steps);
    }

    // The error colour reads on the field under a light and a dark palette.
    void the_error_colour_is_legible_on_light_and_dark() {
        for (const QColor& base : {QColor(Qt::white), QColor(0x1e, 0x1e, 0x1e), QColor(0x30, 0x30, 0x40)}) {
            QPalette palette;
            palette.setColor(QPalette::Base, base);
            QVERIFY(contrast_ratio(error_text_colour(palette, QPalette::Active), base) >= 4.5);
        }
    }
};

KAVRA_QTEST(NumberBoxesTest)
#include "tst_number_boxes.moc"
