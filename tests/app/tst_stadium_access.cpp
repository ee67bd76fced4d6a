// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the stadium workspace and the number
// boxes, through QAccessible: the canvas's handles as sliders with their
// values and ranges, the artwork tab's names, the number boxes' values; and
// the scene preview's whole-factor zoom driven by Ctrl+wheel and Ctrl+0.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "panes/whole_spin_box.hpp"
#include "roster_builder.hpp"

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWheelEvent>

#include <set>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

QAccessibleInterface* reader(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face) qWarning("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

QAccessibleValueInterface* value_of(QAccessibleInterface* face) { return face ? face->valueInterface() : nullptr; }

// A turn of the wheel over `target` with the given keys held.
void wheel(QWidget* target, int angle, Qt::KeyboardModifiers keys) {
    const QPointF at(10, 10);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, keys, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &event);
}

// The stadium pane of a saved pack with one stadium on `layout`, shown, with the synthetic cartridge.
struct Shown {
    explicit Shown(int layout = 1) {
        w->use_cartridge(synthetic::build_image());
        open_stadiums(w, {stadium_entry(8, layout)}, folder / "pack.json");
        show_window(w);
    }
    StadiumWorkspace& ws() { return *workspace(w); }
    const StadiumWorkspaceWidgets& ui() { return ws().widgets(); }
    void artwork_tab() {
        ui().notebook->setCurrentWidget(ui().artwork_tab);
        settle(*w);
    }

    kavra::test::TempDir folder;
    Window w;
};

}  // namespace

class StadiumAccessTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void number_boxes_report_their_value_and_range() {
        WholeSpinBox box(0, 99);
        box.show_stored(QStringLiteral("42"));
        QAccessibleValueInterface* value = value_of(reader(&box));
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 42);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 99);
        // Typed with real keys: a number is the value; a text that is none leaves the last one.
        box.show();
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("17"));
        QCOMPARE(value->currentValue().toInt(), 17);
        QTest::keyClicks(&box, QStringLiteral("x"));
        QCOMPARE(box.text_value(), QStringLiteral("17x"));
        QCOMPARE(value->currentValue().toInt(), 17);
        // Set by assistive technology: the box's owner hears it as typing, held within the range.
        QSignalSpy typed(&box, &WholeSpinBox::text_value_changed);
        value->setCurrentValue(150);
        QCOMPARE(box.text_value(), QStringLiteral("99"));
        QCOMPARE(typed.count(), 1);
        QCOMPARE(value->currentValue().toInt(), 99);
        // What the pack holds outside the range is told as it is.
        WholeSpinBox narrow(-5, 5);
        narrow.show_stored(QStringLiteral("12"));
        QCOMPARE(value_of(reader(&narrow))->currentValue().toInt(), 12);
        QCOMPARE(value_of(reader(&narrow))->minimumValue().toInt(), -5);
    }

    void artwork_tab_names_say_what_each_control_is_for() {
        Shown g;
        g.artwork_tab();
        g.ws().preview_scene();
        settle(*g.w);
        const struct {
            QWidget* widget;
            const char* name;
        } named[] = {{g.ui().slot, "Upload slot"},          {g.ui().bank, "Palette bank"},
                     {g.ui().hd_scale, "Image scale"},      {g.ui().place_x, "Native x"},
                     {g.ui().place_y, "Native y"},          {g.ui().preview_layer, "Preview layer"},
                     {g.ui().preview_region, "Preview region"}, {g.ui().preview_zoom, "Preview zoom"}};
        for (const auto& [widget, name] : named) {
            QAccessibleInterface* face = reader(widget);
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(name));
        }
        // No focusable widget of the tab without a name, and no name twice.
        std::set<QString> names;
        for (QWidget* widget : g.ui().artwork_tab->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(g.ui().artwork_tab) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
            if (widget->focusProxy()) continue;  // a box's own text field: the box carries the name
            QAccessibleInterface* face = reader(widget);
            QVERIFY(face);
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName() + QLatin1Char(' ') +
                                                 QString::fromUtf8(widget->metaObject()->className())));
            QVERIFY2(names.insert(name).second, qPrintable(name));
        }
        // The picture says what it shows.
        const QString description = reader(g.ui().scene_preview)->text(QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("Combined")) && description.contains(QStringLiteral("Whole stadium")) &&
                     description.contains(QStringLiteral("fitted")),
                 qPrintable(description));
    }

    void canvas_handles_are_sliders_with_the_layouts_range() {
        Shown g;  // layout 1: lengths 1536 to 1856
        QWidget* canvas = g.ui().canvas;
        QAccessibleInterface* face = reader(canvas);
        QVERIFY(face);
        QCOMPARE(face->childCount(), 2);
        QAccessibleInterface* length = face->child(0);
        QAccessibleInterface* width = face->child(1);
        QVERIFY(length && width);
        QCOMPARE(length->text(QAccessible::Name), QStringLiteral("Length handle"));
        QCOMPARE(width->text(QAccessible::Name), QStringLiteral("Width handle"));
        QCOMPARE(length->role(), QAccessible::Slider);
        QCOMPARE(length->parent(), face);
        QCOMPARE(face->indexOfChild(width), 1);
        QCOMPARE(face->child(0), length);  // the same interface each time
        const auto stored_int = [&g](const char* field) { return int(stored(g.w, 0, field).get<long long>()); };
        QCOMPARE(length->text(QAccessible::Value), QString::number(stored_int("length_units")));
        QCOMPARE(width->text(QAccessible::Value), QString::number(stored_int("width_units")));
        // The range is the layout's, as a drag finds it.
        for (const auto& [handle, field] : {std::pair{length, "length_units"}, std::pair{width, "width_units"}}) {
            const auto range = g.ws().stadium_draft()->drag_range(field);
            QVERIFY(range);
            QCOMPARE(value_of(handle)->minimumValue().toInt(), range->least);
            QCOMPARE(value_of(handle)->maximumValue().toInt(), range->most);
            QCOMPARE(value_of(handle)->minimumStepSize().toInt(), 32);
        }
        QCOMPARE(value_of(length)->minimumValue().toInt(), 1536);
        QCOMPARE(value_of(length)->maximumValue().toInt(), 1856);
        // The handle sits where the canvas draws it, and is found there.
        const QPoint centre = length->rect().center();
        QCOMPARE(canvas->mapFromGlobal(centre), handle(g.ws(), "length_units").toPoint());
        QCOMPARE(face->childAt(centre.x(), centre.y()), length);

        // The canvas's keys move the value the handle reports.
        canvas->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(g.w.studio.get()));
        const int start = stored_int("length_units");
        QVERIFY(start > 1536);
        QTest::keyClick(canvas, Qt::Key_Left);
        QCOMPARE(stored_int("length_units"), start - 32);
        QCOMPARE(value_of(length)->currentValue().toInt(), start - 32);
        QTest::keyClick(canvas, Qt::Key_Right);
        QCOMPARE(value_of(length)->currentValue().toInt(), start);
        const int across = stored_int("width_units");
        QTest::keyClick(canvas, Qt::Key_Down);
        QCOMPARE(width->text(QAccessible::Value).toInt(), stored_int("width_units"));
        QVERIFY(stored_int("width_units") <= across);

        // Set by assistive technology: one undo step, on the grid, within the range.
        const std::size_t steps = g.w->document().undo_steps();
        value_of(length)->setCurrentValue(1700);
        QCOMPARE(stored_int("length_units"), 1696);
        QCOMPARE(g.w->document().undo_steps(), steps + 1);
        value_of(length)->setCurrentValue(9000);
        QCOMPARE(stored_int("length_units"), 1856);
        // The actions are the arrow keys' steps.
        QAccessibleActionInterface* actions = length->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::decreaseAction()), QStringList{"Left"});
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(stored_int("length_units"), 1824);
        QCOMPARE(length->text(QAccessible::Value), QStringLiteral("1824"));
    }

    void without_a_profile_the_handles_are_read_only() {
        Window w;
        open_stadiums(w, {stadium_entry(8)});
        QAccessibleInterface* face = reader(workspace(w)->widgets().canvas);
        QVERIFY(face && face->childCount() == 2);
        QAccessibleInterface* length = face->child(0);
        QVERIFY(length->state().readOnly);
        QVERIFY(length->actionInterface()->actionNames().isEmpty());
        const QString before = length->text(QAccessible::Value);
        QVERIFY(before.toInt() > 0);  // the template pitch that is drawn
        value_of(length)->setCurrentValue(before.toInt() + 64);
        QCOMPARE(length->text(QAccessible::Value), before);
        QVERIFY(!w->pack()["stadiums"][0].contains("stadium_profile"));
    }

    void the_scene_preview_zooms_by_whole_factors() {
        Shown g(0);
        g.artwork_tab();
        g.ws().preview_scene();
        settle(*g.w);
        QVERIFY2(g.ws().preview_mapping(), qPrintable(g.ui().scene_status->text()));
        QScrollArea* area = g.ui().scene_area;
        QLabel* picture = g.ui().scene_preview;
        const auto mapping = [&g] { return *g.ws().preview_mapping(); };
        const QSize rendered = mapping().rendered;
        QVERIFY(rendered.width() > 620);  // the whole stadium is larger than its room
        // Fit: the smallest whole fraction that fits the room, each picture pixel a block of the scene.
        const int down = mapping().down;
        QCOMPARE(mapping().up, 1);
        QVERIFY(down > 1);
        const auto fits = [&](int d) {
            return (rendered.width() + d - 1) / d <= area->viewport()->width() && (rendered.height() + d - 1) / d <= 260;
        };
        QVERIFY(fits(down));
        QVERIFY(!fits(down - 1));
        QCOMPARE(mapping().shown, QSize((rendered.width() + down - 1) / down, (rendered.height() + down - 1) / down));
        QCOMPARE(picture->pixmap().size(), mapping().shown);
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);

        // A wheel without Ctrl does not zoom; Ctrl+wheel up: 1:1, then 2:1.
        wheel(picture, 120, Qt::NoModifier);
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::fit);
        wheel(picture, 120, Qt::ControlModifier);
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::one);
        QCOMPARE(mapping().shown, rendered);
        wheel(area->viewport(), 120, Qt::ControlModifier);
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::two);
        QCOMPARE(g.ui().preview_zoom->currentText(), QStringLiteral("2:1"));
        settle(*g.w);
        QCOMPARE(mapping().shown, rendered * 2);
        // Each native pixel is a 2 x 2 block of the picture.
        const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), rendered * 2);
        for (const QPoint p : {QPoint(0, 0), QPoint(700, 301), QPoint(1407, 639), QPoint(2815, 1279)}) {
            const QRgb c = shown.pixel(2 * p.x(), 2 * p.y());
            QCOMPARE(shown.pixel(2 * p.x() + 1, 2 * p.y()), c);
            QCOMPARE(shown.pixel(2 * p.x(), 2 * p.y() + 1), c);
            QCOMPARE(shown.pixel(2 * p.x() + 1, 2 * p.y() + 1), c);
        }
        // Larger than its room: it scrolls, and is a Tab stop so the keys can scroll it.
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(area->focusPolicy(), Qt::StrongFocus);
        QVERIFY(reader(picture)->text(QAccessible::Description).contains(QStringLiteral("2:1")));
        // A click picks the native pixel under it.
        g.ui().place_layer->setCurrentText(QStringLiteral("1"));
        mouse(picture, QEvent::MouseButtonPress, QPointF(333, 171), Qt::LeftButton);
        QCOMPARE(g.ui().place_x->text(), QString::number(333 / 2 / 8 * 8));
        QCOMPARE(g.ui().place_y->text(), QString::number(171 / 2 / 8 * 8));
        wheel(picture, 120, Qt::ControlModifier);
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::four);
        wheel(picture, 120, Qt::ControlModifier);  // nothing above 4:1
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::four);
        wheel(picture, -120, Qt::ControlModifier);
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::two);

        // Ctrl+0 fits it again from the tab's controls.
        g.ui().preview_region->setFocus();
        QTest::keyClick(g.ui().preview_region, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::fit);
        QCOMPARE(mapping().down, down);

        // A new region is shown at once, still fitted: the centre, 512 x 640, shrinks to 1:3.
        QTest::keyClick(g.ui().preview_region, Qt::Key_Down);
        QTest::keyClick(g.ui().preview_region, Qt::Key_Down);
        QTest::keyClick(g.ui().preview_region, Qt::Key_Down);
        QCOMPARE(g.ui().preview_region->currentText(), QStringLiteral("Center"));
        QCOMPARE(mapping().region, (geometry::Region{992, 224, 512, 640}));
        QCOMPARE(mapping().down, 3);
        QVERIFY(g.ui().scene_status->text().contains(QStringLiteral("Center")));
        QVERIFY(reader(picture)->text(QAccessible::Description).contains(QStringLiteral("Center")));
        // The initial camera, 256 x 224, fits as it is; a new layer is shown at once too.
        g.ui().preview_region->setCurrentIndex(1);
        QCOMPARE(mapping().shown, QSize(256, 224));
        QCOMPARE(mapping().up, 1);
        QCOMPARE(mapping().down, 1);
        g.ui().preview_layer->setCurrentText(QStringLiteral("BG1"));
        QVERIFY2(g.ws().preview_mapping(), qPrintable(g.ui().scene_status->text()));
        QCOMPARE(mapping().layer, QStringLiteral("BG1"));
        QVERIFY(reader(picture)->text(QAccessible::Description).contains(QStringLiteral("BG1")));
        // Wheel down below 1:1 at a scene that fits as it is changes nothing.
        wheel(picture, -120, Qt::ControlModifier);
        QCOMPARE(g.ws().zoom(), StadiumWorkspace::Zoom::fit);
    }
};

KAVRA_QTEST(StadiumAccessTest)
#include "tst_stadium_access.moc"
