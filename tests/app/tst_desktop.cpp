// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop user meets it: the standard keys and access letters
// of the menus, text that reads under a light and a dark system palette
// (measured on the rendered picture), a name for every field a screen reader
// lands on, and the keyboard on the stadium and tile canvases.
#include "qtest_suites.hpp"
#include "stadium_fixture.hpp"

#include "shell/commands.hpp"
#include "shell/style.hpp"
#include "tile_browser/tile_canvas.hpp"
#include "tile_browser/tile_dialog.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <map>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// A team with its squad and a stadium with a profile, so every pane has its widgets.
void open_full_pack(Window& w) {
    Json pack = pack::new_pack();
    pack["teams"] = Json::array({pack::new_team()});
    pack["stadiums"] = Json::array({stadium_entry(8, 0)});
    pack["stadium_count"] = 32;
    w->replace_pack(pack);
    w->settle();
    w->refresh_tree(true);
}

const QStringList PANES = {QStringLiteral("pack"), QStringLiteral("team:0"), QStringLiteral("player:0:0"),
                           QStringLiteral("stadium:0")};

void show_pane(Window& w, const QString& iid) {
    select(*w, iid);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The access letter of a menu text ("Save &as..." -> 'a'), or nothing.
std::optional<QChar> access_letter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return std::nullopt;
}

// Every entry of `menu` (and its submenus) has an access letter of its own.
void check_letters(const QString& where, const QList<QAction*>& entries, QStringList& faults) {
    std::map<QChar, QString> taken;
    for (QAction* entry : entries) {
        if (entry->isSeparator()) continue;
        const std::optional<QChar> letter = access_letter(entry->text());
        if (!letter)
            faults << where + QStringLiteral(": \"%1\" has no access letter").arg(entry->text());
        else if (const auto [at, fresh] = taken.emplace(*letter, entry->text()); !fresh)
            faults << where + QStringLiteral(": \"%1\" and \"%2\" share '%3'").arg(at->second, entry->text(), *letter);
        if (entry->menu()) check_letters(where + QStringLiteral(" > ") + entry->text(), entry->menu()->actions(), faults);
    }
}

// ---- Contrast, measured on the picture -------------------------------------

// The dark scheme of qt6ct ("darker"), role by role as its colour file lists them.
QPalette darker_palette() {
    const char* colours[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                             "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                             "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
    const QPalette::ColorRole roles[] = {
        QPalette::WindowText, QPalette::Button,     QPalette::Light,         QPalette::Midlight,
        QPalette::Dark,       QPalette::Mid,        QPalette::Text,          QPalette::BrightText,
        QPalette::ButtonText, QPalette::Base,       QPalette::Window,        QPalette::Shadow,
        QPalette::Highlight,  QPalette::HighlightedText, QPalette::Link,     QPalette::LinkVisited,
        QPalette::AlternateBase, QPalette::NoRole,  QPalette::ToolTipBase,   QPalette::ToolTipText};
    QPalette palette;
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        if (roles[i] == QPalette::NoRole) continue;
        palette.setColor(roles[i], QColor(QLatin1String(colours[i])));
    }
    palette.setColor(QPalette::PlaceholderText, QColor(0xff, 0xff, 0xff, 0x80));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

// The palette's text colours all set to one colour no theme uses.
void mark_text(QWidget* widget) {
    QPalette palette = widget->palette();
    const QColor sentinel(0xff, 0x00, 0xff);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText, QPalette::BrightText})
        palette.setColor(role, sentinel);
    widget->setPalette(palette);
}

// The contrast ratio of the text inside `area` (window coordinates) of the
// window's picture: `ink` are the pixels that changed when the text changed
// colour (or went away), the text's colour is the ink pixel furthest from the
// background, and the background is the median of the pixels around the ink.
// Nothing when no ink was seen.
std::optional<double> text_contrast(const QImage& before, const QImage& after) {
    std::vector<QColor> ink;
    std::vector<bool> is_ink(static_cast<std::size_t>(before.width() * before.height()));
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 24)
                continue;
            is_ink[static_cast<std::size_t>(y * before.width() + x)] = true;
            ink.emplace_back(a);
            box |= QRect(x, y, 1, 1);
        }
    if (ink.empty()) return std::nullopt;
    std::vector<QColor> around;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (!is_ink[static_cast<std::size_t>(y * before.width() + x)]) around.emplace_back(before.pixel(x, y));
    if (around.empty()) return std::nullopt;
    std::nth_element(around.begin(), around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2), around.end(),
                     [](const QColor& a, const QColor& b) { return relative_luminance(a) < relative_luminance(b); });
    const QColor background = around[around.size() / 2];
    double best = 1.0;
    for (const QColor& c : ink) best = std::max(best, contrast_ratio(c, background));
    return best;
}

class ContrastProbe {
public:
    ContrastProbe(QWidget* window, QString palette_name) : window_(window), palette_name_(std::move(palette_name)) {}

    // Measures the text a widget draws in `area` (its own coordinates).
    void widget(QWidget* w, const QString& what, QRect area = {}) {
        if (area.isNull()) area = w->rect();
        const QRect shown = QRect(w->mapTo(window_, area.topLeft()), area.size()).intersected(window_->rect());
        if (shown.isEmpty()) return;
        const QImage before = window_->grab(shown).toImage();
        const QPalette saved = w->palette();
        mark_text(w);
        QImage after = window_->grab(shown).toImage();
        w->setPalette(saved);
        std::optional<double> ratio = text_contrast(before, after);
        if (!ratio) {
            // Text coloured by a style sheet keeps its colour: take the text away instead.
            if (auto* label = qobject_cast<QLabel*>(w)) {
                const QString text = label->text();
                label->setText(QString());
                after = window_->grab(shown).toImage();
                label->setText(text);
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                const QString text = button->text();
                button->setText(QString());
                after = window_->grab(shown).toImage();
                button->setText(text);
            }
            ratio = text_contrast(before, after);
        }
        ++measured_;
        if (!ratio)
            faults << QStringLiteral("%1: %2 draws no text that can be seen").arg(palette_name_, what);
        else if (*ratio < 4.5)
            faults << QStringLiteral("%1: %2 has contrast %3:1").arg(palette_name_, what).arg(*ratio, 0, 'f', 2);
    }

    // Every visible, enabled label and button with text inside `root`.
    void texts_in(QWidget* root, const QString& where) {
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            QString text;
            QRect area = w->rect();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!label->pixmap().isNull()) continue;
                text = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                text = button->text();
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = text;
                if (qobject_cast<QCheckBox*>(w))
                    area = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
                else if (qobject_cast<QRadioButton*>(w))
                    area = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
            } else {
                continue;
            }
            if (text.trimmed().isEmpty()) continue;
            for (QWidget* up = w->parentWidget(); up; up = up->parentWidget())
                if (auto* scroller = qobject_cast<QScrollArea*>(up)) scroller->ensureWidgetVisible(w, 0, 0);
            widget(w, QStringLiteral("%1 \"%2\"").arg(where, text.left(40)), area);
        }
    }

    QStringList faults;
    int measured() const { return measured_; }

private:
    QWidget* window_;
    QString palette_name_;
    int measured_ = 0;
};

// ---- Accessibility ---------------------------------------------------------

bool is_control(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::ComboBox:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PushButton:
        case QAccessible::Slider:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown: return true;
        default: return false;
    }
}

// What a screen reader says a control is called: its name, or the label it is
// labelled by. On Linux a combo box's name is its value: it needs a name of
// its own or a label.
QString spoken_name(QAccessibleInterface* node) {
    const QString name = node->role() == QAccessible::ComboBox && node->object()
                             ? node->object()->property("accessibleName").toString()
                             : node->text(QAccessible::Name).trimmed();
    if (!name.isEmpty()) return name;
    for (const auto& [other, relation] : node->relations(QAccessible::Label))
        if (other && !other->text(QAccessible::Name).trimmed().isEmpty()) return other->text(QAccessible::Name);
    return {};
}

void unnamed_controls(QAccessibleInterface* node, const QString& where, QStringList& faults, int& controls) {
    if (!node || node->state().invisible) return;
    if (is_control(node->role())) {
        ++controls;
        if (spoken_name(node).isEmpty()) {
            QObject* object = node->object();
            faults << QStringLiteral("%1: a %2 (%3 \"%4\") has no name")
                          .arg(where, QString::number(node->role(), 16),
                               object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
                               object ? object->objectName() : QString());
        }
    }
    for (int i = 0; i < node->childCount(); ++i) unnamed_controls(node->child(i), where, faults, controls);
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void menus_carry_access_letters_and_the_standard_keys() {
        Window w;
        QStringList faults;
        check_letters(QStringLiteral("menu bar"), w->menuBar()->actions(), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // The keys live on the menu entries, where Qt shows them; the text is the command's alone.
        for (const Command& c : commands()) {
            if (c.menu_text.isEmpty()) continue;
            QAction* entry = w->action(c.menu_text);
            QVERIFY2(entry, qPrintable(c.menu_text));
            QVERIFY2(!entry->text().contains('\t'), qPrintable(entry->text()));
            QCOMPARE(entry->shortcuts(), QList<QKeySequence>(c.keys.begin(), c.keys.end()));
        }
        const std::pair<const char*, QKeySequence> standard[] = {
            {"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},         {"Save as...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {"Manual", QKeySequence(Qt::Key_F1)},                 {"Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},      {"Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)}};
        for (const auto& [text, keys] : standard)
            QVERIFY2(w->action(QString::fromLatin1(text))->shortcuts().contains(keys), text);
    }

    void keys_reach_their_commands_once() {
        Window w;
        w->show();
        w->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == w.studio.get());
        w->on_add_stadium();
        w->on_add_stadium();
        w->tree()->setFocus();
        // Through the menu entry's shortcut: one undo step, not two.
        QTest::keyClick(w->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});
        // Ctrl+Z in a text field of the pane still undoes the pack, once.
        w->on_add_stadium();
        select(*w, QStringLiteral("pack"));
        auto* field = w->editor()->findChild<QLineEdit*>();
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->pack()["stadiums"].size(), std::size_t{1});

        // Save as (the file dialog is asked for), then Quit.
        w->tree()->setFocus();
        const int asked = w.dialogs->asked.size();
        QTest::keyClick(w->tree(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.dialogs->asked.size(), asked + 1);
        w->settle();  // nothing unsaved: Quit asks nothing
        QTest::keyClick(w->tree(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w->isVisible());
    }

    void text_reads_under_a_light_and_a_dark_palette_data() {
        QTest::addColumn<QPalette>("palette");
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTest::newRow("light") << fusion->standardPalette();
        QTest::newRow("dark") << darker_palette();
    }

    void text_reads_under_a_light_and_a_dark_palette() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);  // as the desktop's theme gives it
        QCOMPARE(QApplication::palette().color(QPalette::Window), palette.color(QPalette::Window));
        apply_application_style(*qApp);  // the studio's own look on top; the picture is judged below
        {
            Window w;
            open_full_pack(w);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
            ContrastProbe probe(w.studio.get(), QString::fromLatin1(QTest::currentDataTag()));
            for (QAction* menu : w->menuBar()->actions())
                probe.widget(w->menuBar(), QStringLiteral("menu \"%1\"").arg(menu->text()),
                             w->menuBar()->actionGeometry(menu));
            for (QToolButton* b : w->findChildren<QToolButton*>())
                if (b->isVisible() && b->isEnabled() && !b->text().isEmpty())
                    probe.widget(b, QStringLiteral("tool button \"%1\"").arg(b->text()));
            probe.texts_in(w->statusBar(), QStringLiteral("status bar"));
            for (const QString& iid : PANES) {
                show_pane(w, iid);
                probe.texts_in(w->editor(), iid);
                probe.widget(w->tree(), QStringLiteral("tree item %1").arg(iid),
                             w->tree()->visualItemRect(w->tree()->currentItem()).translated(
                                 w->tree()->viewport()->mapTo(w->tree(), QPoint(0, 0))));
            }
            probe.widget(w->tree(), QStringLiteral("tree item \"Teams\""),
                         w->tree()->visualItemRect(tree_item(*w, QStringLiteral("teams")))
                             .translated(w->tree()->viewport()->mapTo(w->tree(), QPoint(0, 0))));
            QVERIFY2(probe.measured() > 60, qPrintable(QString::number(probe.measured())));
            QApplication::setPalette(before);
            QVERIFY2(probe.faults.isEmpty(), qPrintable(probe.faults.join('\n')));
        }
        QApplication::setPalette(before);
    }

    void every_control_of_every_pane_has_a_name() {
        Window w;
        open_full_pack(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
        QStringList faults;
        int controls = 0;
        for (const QString& iid : PANES) {
            show_pane(w, iid);
            unnamed_controls(QAccessible::queryAccessibleInterface(w.studio.get()), iid, faults, controls);
            if (iid == QStringLiteral("stadium:0")) {  // the artwork tab too
                workspace(w)->widgets().notebook->setCurrentWidget(workspace(w)->widgets().artwork_tab);
                QCoreApplication::processEvents();
                unnamed_controls(QAccessible::queryAccessibleInterface(w.studio.get()), iid + QStringLiteral(" artwork"),
                                 faults, controls);
            }
        }
        QVERIFY2(controls > 40, qPrintable(QString::number(controls)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // The pictures say what they show.
        for (const char* name : {"geometry_canvas", "art_preview", "scene_preview"}) {
            auto* picture = w->editor()->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(picture, name);
            QVERIFY2(!picture->accessibleName().isEmpty() && !picture->accessibleDescription().isEmpty(), name);
        }
    }

    void arrow_keys_nudge_the_pitch_one_undo_step_each() {
        Window w;
        open_stadiums(w, {stadium_entry(8, 0)});
        w->show();
        w->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == w.studio.get());
        StadiumCanvas* canvas = workspace(w)->widgets().canvas;
        QCOMPARE(canvas->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        canvas->setFocus();
        const auto units = [&w](const char* field) {
            return w->pack()["stadiums"][0]["stadium_profile"]["geometry"][field].get<long long>();
        };
        const long long length = units("length_units");
        const long long width = units("width_units");
        const std::size_t steps = w->document().undo_steps();
        // Keys go where the focus is, as the keyboard sends them.
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        QCOMPARE(QApplication::focusWidget(), canvas);
        // The stock template is as long as its layout allows: shorten first.
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}) press(key);
        QCOMPARE(units("length_units"), length - 64);
        QCOMPARE(w->document().undo_steps(), steps + 4);  // one step per key
        QCOMPARE(workspace(w)->widgets().controls.at("length_units")->text(), QString::number(length - 64));
        w->on_undo();
        QCOMPARE(units("length_units"), length - 96);
        // Up and Down move the width's edge as a drag would; this layout keeps
        // its width, so the pack stays as it is and no step is recorded.
        workspace(w)->widgets().canvas->setFocus();  // undo built the pane again
        const std::size_t before_width = w->document().undo_steps();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) press(key);
        QCOMPARE(units("width_units"), width);
        QCOMPARE(w->document().undo_steps(), before_width);
        QCOMPARE(QApplication::focusWidget(), workspace(w)->widgets().canvas);
    }
};

KAVRA_QTEST(DesktopTest)
#include "tst_desktop.moc"
