// SPDX-License-Identifier: GPL-3.0-or-later
// The pitch handles stop at the range the layout allows, and show it while
// they are dragged; every message of the workspace names the field it is
// about, one line each, and the field is marked with it.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "shell/style.hpp"

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

QLineEdit* geometry_field(StadiumWorkspace* ws, const char* name) { return ws->widgets().controls.at(name); }

// Types `text` over a geometry field's text with the keyboard.
void type_into(QLineEdit* entry, const QString& text) {
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, text);
    QCOMPARE(entry->text(), text);
}

QStringList validation_lines(StadiumWorkspace* ws) {
    return ws->widgets().validation->text().split(QLatin1Char('\n'));
}

// The colour of the canvas near its top left corner, where the range is shown.
QColor range_corner(StadiumWorkspace* ws) { return ws->widgets().canvas->grab().toImage().pixelColor(14, 12); }

// Counts the paint events a widget gets.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace

class StadiumLimitsTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    // Layout 1 takes lengths 1536-1856: a drag far past either end stops there.
    void the_length_handle_stops_at_the_layouts_range_and_shows_it() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 1)});
        show_window(w);
        StadiumWorkspace* ws = workspace(w);
        QWidget* canvas = ws->widgets().canvas;
        const QColor idle = range_corner(ws);
        QVERIFY(!ws->drag_range());
        mouse(canvas, QEvent::MouseButtonPress, handle(*ws, "length_units"), Qt::LeftButton);
        QVERIFY(ws->drag_range());
        QCOMPARE(ws->drag_range()->least, 1536);
        QCOMPARE(ws->drag_range()->most, 1856);
        for (const double u : {1300.0, 1000.0, -400.0}) {
            mouse(canvas, QEvent::MouseMove, canvas_point(*ws, u, 320), Qt::LeftButton);
            QCOMPARE(geometry_field(ws, "length_units")->text(), QStringLiteral("1536"));
            QCOMPARE(stored(w, 0, "length_units"), Json(1536));
        }
        QVERIFY(range_corner(ws) != idle);  // the range's box is drawn while dragging
        for (const double u : {1900.0, 2400.0, 9000.0}) {
            mouse(canvas, QEvent::MouseMove, canvas_point(*ws, u, 320), Qt::LeftButton);
            QCOMPARE(geometry_field(ws, "length_units")->text(), QStringLiteral("1856"));
            QCOMPARE(stored(w, 0, "length_units"), Json(1856));
        }
        QVERIFY(ws->ready_for_test());
        QCOMPARE(ws->widgets().validation->text(), QStringLiteral("Geometry values validated"));
        QTRY_VERIFY(QTest::qWaitForWindowExposed(canvas->window()));
        QCoreApplication::processEvents();
        const Paints paints(canvas);
        mouse(canvas, QEvent::MouseButtonRelease, canvas_point(*ws, 9000, 320), Qt::NoButton);
        QTRY_VERIFY(paints.count > 0);  // the window drawn again, without the range
        ws = workspace(w);
        canvas = ws->widgets().canvas;
        QVERIFY(!ws->drag_range());
        QCOMPARE(range_corner(ws), idle);  // and gone after the release

        // The arrow keys stop at the end too, recording nothing there.
        canvas->setFocus(Qt::TabFocusReason);
        const std::size_t steps = w->document().undo_steps();
        QTest::keyClick(canvas, Qt::Key_Right);
        QCOMPARE(workspace(w)->widgets().variables.at("length_units")->text(), QStringLiteral("1856"));
        QCOMPARE(w->document().undo_steps(), steps);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(stored(w, 0, "length_units"), Json(1824));
    }

    // The width takes only the template's own: its handle does not move.
    void the_width_handle_keeps_the_only_width_the_layout_takes() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 1)});
        show_window(w);
        StadiumWorkspace* ws = workspace(w);
        QWidget* canvas = ws->widgets().canvas;
        mouse(canvas, QEvent::MouseButtonPress, handle(*ws, "width_units"), Qt::LeftButton);
        QCOMPARE(ws->drag_range()->least, 640);
        QCOMPARE(ws->drag_range()->most, 640);
        for (const double v : {900.0, 200.0}) {
            mouse(canvas, QEvent::MouseMove, canvas_point(*ws, 900, v), Qt::LeftButton);
            QCOMPARE(geometry_field(ws, "width_units")->text(), QStringLiteral("640"));
        }
        QVERIFY(ws->ready_for_test());
        mouse(canvas, QEvent::MouseButtonRelease, canvas_point(*ws, 900, 200), Qt::NoButton);
        QVERIFY(!w->dirty());
    }

    // Typed values that cannot be taken: one named line each, and each field marked.
    void typed_problems_name_their_fields_and_mark_them() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 1)});
        show_window(w);
        StadiumWorkspace* ws = workspace(w);
        type_into(geometry_field(ws, "width_units"), QStringLiteral("abc"));
        type_into(geometry_field(ws, "min_y"), QStringLiteral("800"));
        QCOMPARE(validation_lines(ws),
                 QStringList({QStringLiteral("Width: enter a whole engine-unit value"),
                              QStringLiteral("Min y: custom camera bounds require verified map coverage")}));
        QVERIFY(marked_invalid(geometry_field(ws, "width_units")));
        QCOMPARE(geometry_field(ws, "width_units")->toolTip(), QStringLiteral("Width: enter a whole engine-unit value"));
        QVERIFY(marked_invalid(geometry_field(ws, "min_y")));
        QVERIFY(!marked_invalid(geometry_field(ws, "length_units")));
        const QPalette& marked = geometry_field(ws, "width_units")->palette();
        QCOMPARE(marked.color(QPalette::Active, QPalette::Text), error_text_colour(marked, QPalette::Active));

        type_into(geometry_field(ws, "width_units"), QStringLiteral("640"));
        QCOMPARE(validation_lines(ws),
                 QStringList({QStringLiteral("Min y: custom camera bounds require verified map coverage")}));
        QVERIFY(!marked_invalid(geometry_field(ws, "width_units")));
        QCOMPARE(geometry_field(ws, "width_units")->toolTip(), QString());

        type_into(geometry_field(ws, "min_y"), QStringLiteral("96"));
        type_into(geometry_field(ws, "length_units"), QStringLiteral("1601"));
        QCOMPARE(validation_lines(ws), QStringList({QStringLiteral("Length: use a multiple of 32 between 1536 and 1856")}));
        QVERIFY(marked_invalid(geometry_field(ws, "length_units")));
        QVERIFY(!marked_invalid(geometry_field(ws, "min_y")));
        type_into(geometry_field(ws, "length_units"), QStringLiteral("1600"));
        QCOMPARE(ws->widgets().validation->text(), QStringLiteral("Geometry values validated"));
        QVERIFY(!marked_invalid(geometry_field(ws, "length_units")));
        QCOMPARE(stored(w, 0, "length_units"), Json(1600));
    }

    // A finding of the pack's own profile is named the same way.
    void a_profile_finding_names_its_field() {
        Window w;
        Json stadium = stadium_entry(8, 0);
        stadium["stadium_profile"]["geometry"]["camera"]["zoom"] = 2;
        stadium["stadium_profile"]["version"] = 2;
        open_stadiums(w, {stadium});
        StadiumWorkspace* ws = workspace(w);
        QCOMPARE(validation_lines(ws), QStringList({QStringLiteral("Version: only stadium profile version 1 is supported"),
                                                    QStringLiteral("Zoom: unknown camera field")}));
    }
};

KAVRA_QTEST(StadiumLimitsTest)
#include "tst_stadium_limits.moc"
