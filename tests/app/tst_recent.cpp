// SPDX-License-Identifier: GPL-3.0-or-later
// "Open recent" and opening a pack file dropped on the window.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"
#include "shell/commands.hpp"
#include "shell/studio_recent.hpp"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

QStringList entries(QMenu* menu, QList<bool>* enabled = nullptr) {
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        out << without_mnemonic(a->text()).remove(QRegularExpression(QStringLiteral("^[1-9] ")));
        if (enabled) *enabled << a->isEnabled();
    }
    return out;
}

// The drag a file manager makes of files: their URLs and, as text, the same URLs.
std::unique_ptr<QMimeData> files_drag(const QList<QUrl>& urls) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    QStringList lines;
    for (const QUrl& url : urls) lines << url.toString(QUrl::FullyEncoded);
    data->setText(lines.join('\n'));
    return data;
}

// A local file's URL from the system's bytes of its name, as a file manager
// writes it: a name that is not valid UTF-8 keeps its bytes.
QUrl file_url(const std::filesystem::path& file) {
    return QUrl::fromEncoded(QByteArrayLiteral("file://") +
                             QByteArray::fromStdString(file.native()).toPercentEncoding("/"));
}

std::unique_ptr<QMimeData> pack_drag(const std::filesystem::path& file) { return files_drag({file_url(file)}); }

// Drags `data` over the window to `at` (window coordinates) and drops it
// there, as a real drag does: each event goes to the widget under the point,
// and the application hands it on to the first of it and its parents that
// takes drops. Whether the drop was taken; then what the drop queued runs.
bool drag_and_drop(Studio& s, QPoint at, const QMimeData& data) {
    QWidget* under = s.childAt(at);
    if (!under) under = &s;
    const QPoint local = under->mapFrom(&s, at);
    bool taken = false;
    QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &enter);
    if (enter.isAccepted()) {
        QDragMoveEvent move(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &move);
        if (move.isAccepted()) {
            QDropEvent dropped(QPointF(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(under, &dropped);
            taken = dropped.isAccepted();
        }
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return taken;
}

// Shows the window at the default size with `file` open and laid out.
void show_with(Window& w, const std::filesystem::path& file) {
    w->resize(1340, 820);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
    w->open_pack(file);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();  // the new pane's layout
}

// Points of the window: the pack pane's Name field, the tree's root item,
// and the pane's background (right of the heading, where no widget is).
QPoint name_field(Studio& s) {
    auto* field = s.editor()->findChildren<QLineEdit*>().front();
    return field->mapTo(&s, field->rect().center());
}
QPoint tree_root(Studio& s) {
    QWidget* view = s.tree()->viewport();
    return view->mapTo(&s, s.tree()->visualItemRect(s.tree()->topLevelItem(0)).center());
}
QPoint pane_background(Studio& s) { return s.editor()->mapTo(&s, QPoint(s.editor()->width() - 12, 12)); }

}  // namespace

class RecentTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir config;

    std::filesystem::path pack_file(const std::string& name) {
        return write_pack(home.dir, name + ".json", R"({"name": ")" + name + R"(", "teams": []})");
    }

private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, text_of(config.path()));
    }
    void init() { RecentPacks::clear(); }

    void recent_packs_order_limit_missing_files_clear_and_restart() {
        std::vector<std::filesystem::path> files;
        for (int i = 0; i < 10; ++i) files.push_back(pack_file("p" + std::to_string(i)));
        {
            Window w;
            QList<bool> enabled;
            QCOMPARE(entries(w->recent_menu(), &enabled), QStringList{QStringLiteral("Clear")});
            QCOMPARE(enabled, QList<bool>{false});
            for (const auto& f : files) w->open_pack(f);
            w->open_pack(files[5]);  // opened again: moves to the top, listed once
            w->action(QStringLiteral("Save"))->trigger();  // saving counts too
            const std::vector expected{files[5], files[9], files[8], files[7], files[6], files[4], files[3], files[2]};
            QCOMPARE(RecentPacks::paths(), expected);
        }
        std::filesystem::remove(files[9]);
        // A new window (as after a restart) shows the same list; a missing file is disabled.
        Window w;
        emit w->recent_menu()->aboutToShow();
        QList<bool> enabled;
        const QStringList shown = entries(w->recent_menu(), &enabled);
        QCOMPARE(shown.size(), 9);
        QCOMPARE(shown.first(), text_of(files[5]));
        QCOMPARE(shown.last(), QStringLiteral("Clear"));
        QCOMPARE(enabled, (QList<bool>{true, false, true, true, true, true, true, true, true}));
        // An entry opens its pack.
        w->recent_menu()->actions().at(2)->trigger();
        QCOMPARE(w->path(), std::optional(files[8]));
        QCOMPARE(w->pack()["name"], Json("p8"));
        // The settings file that remembers the cartridge gets nothing.
        QVERIFY(!std::filesystem::exists(home.dir / SETTINGS));
        // Clear.
        w->recent_menu()->actions().last()->trigger();
        QVERIFY(RecentPacks::paths().empty());
        emit w->recent_menu()->aboutToShow();
        QCOMPARE(entries(w->recent_menu()), QStringList{QStringLiteral("Clear")});
    }

    void dropping_a_pack_file_opens_it_after_the_same_question() {
        const auto first = pack_file("first");
        const auto second = pack_file("second");
        Window w;
        w->resize(1340, 820);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
        QVERIFY(drag_and_drop(*w, pane_background(*w), *pack_drag(first)));
        QCOMPARE(w->path(), std::optional(first));
        QVERIFY(w.dialogs->asked.isEmpty());  // nothing unsaved: no question

        // Not a pack file: refused, nothing opens.
        kavra::test::write_file(home.dir / "notes.txt", "x");
        QVERIFY(!drag_and_drop(*w, pane_background(*w), *pack_drag(home.dir / "notes.txt")));
        QCOMPARE(w->path(), std::optional(first));

        // Unsaved changes: the question, and Cancel keeps everything.
        w->pack()["author"] = "me";
        w->mark_dirty();
        w.dialogs->answers = {Answer::cancel};
        drag_and_drop(*w, pane_background(*w), *pack_drag(second));
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Save the changes to this pack first?")});
        QCOMPARE(w->path(), std::optional(first));
        QCOMPARE(w->pack()["author"], Json("me"));
        // No: the dropped pack replaces it, unsaved.
        w.dialogs->answers = {Answer::no};
        QVERIFY(drag_and_drop(*w, pane_background(*w), *pack_drag(second)));
        QCOMPARE(w->path(), std::optional(second));
        QCOMPARE(w->pack()["name"], Json("second"));
        QVERIFY(!w->dirty());
        QCOMPARE(RecentPacks::paths().front(), second);
    }

    void a_pack_dropped_on_a_field_the_tree_or_the_background_opens() {
        const auto first = pack_file("first");
        const auto dropped = pack_file("ex");
        struct Place {
            const char* name;
            QPoint (*at)(Studio&);
        };
        for (const Place& place : {Place{"field", name_field}, Place{"tree", tree_root},
                                   Place{"background", pane_background}}) {
            Window w;
            show_with(w, first);
            QCOMPARE(w->selection(), std::string("pack"));
            // Each point is on the widget it names.
            const QWidget* under = w->childAt(place.at(*w));
            if (place.at == name_field) QCOMPARE(qobject_cast<const QLineEdit*>(under)->text(), QStringLiteral("first"));
            if (place.at == tree_root) QCOMPARE(under, w->tree()->viewport());
            if (place.at == pane_background) QVERIFY(under == w->editor() || under == w->pane_area()->widget());
            QVERIFY2(drag_and_drop(*w, place.at(*w), *pack_drag(dropped)), place.name);
            QCOMPARE(w->path(), std::optional(dropped));
            QCOMPARE(w->pack()["name"], Json("ex"));  // opened, not typed into the old name
            QVERIFY2(!w->dirty(), place.name);
            QVERIFY(w.dialogs->asked.isEmpty());
        }
    }

    void a_field_takes_dropped_text_that_is_not_one_pack_file() {
        const auto first = pack_file("first");
        const auto other = pack_file("other");
        kavra::test::write_file(home.dir / "notes.txt", "x");
        auto text = std::make_unique<QMimeData>();
        text->setText(QStringLiteral("Cup"));
        const std::unique_ptr<QMimeData> drags[] = {
            std::move(text),                                                        // plain text
            files_drag({file_url(home.dir / "notes.txt")}),                         // not a pack file
            files_drag({file_url(first), file_url(other)}),                         // two packs
            files_drag({QUrl(QStringLiteral("https://example.org/pack.json"))}),  // not a local file
        };
        for (const auto& drag : drags) {
            Window w;
            show_with(w, first);
            QVERIFY(qobject_cast<QLineEdit*>(w->childAt(name_field(*w))));
            QVERIFY2(drag_and_drop(*w, name_field(*w), *drag), qPrintable(drag->text()));
            QCOMPARE(w->path(), std::optional(first));
            QVERIFY2(QString::fromStdString(plain(w->pack()["name"])).contains(drag->text()),
                     qPrintable(drag->text()));
            QVERIFY(w->dirty());
        }
    }

    void a_name_not_in_utf8_reopens_from_the_list_and_after_a_restart() {
        const auto first = pack_file("first");
        const std::filesystem::path odd = write_pack(home.dir, "n\xff" "ame.json", R"({"name": "Odd", "teams": []})");
        {
            Window w;
            show_with(w, first);
            QVERIFY(qobject_cast<QLineEdit*>(w->childAt(name_field(*w))));
            QVERIFY(drag_and_drop(*w, name_field(*w), *pack_drag(odd)));  // its URL carries %FF
            QCOMPARE(w->path(), std::optional(odd));
            QCOMPARE(w->pack()["name"], Json("Odd"));
            w->open_pack(first);
        }
        QCOMPARE(RecentPacks::paths(), (std::vector{first, odd}));
        // A restart: the list read back from a copy of the settings file, not from memory.
        kavra::test::TempDir restarted;
        std::filesystem::create_directories(restarted / "org.kavra.ModStudio");
        std::filesystem::copy_file(config / "org.kavra.ModStudio" / "settings.ini",
                                   restarted / "org.kavra.ModStudio" / "settings.ini");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, text_of(restarted.path()));
        const auto back = qScopeGuard(
            [this] { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, text_of(config.path())); });
        QCOMPARE(RecentPacks::paths(), (std::vector{first, odd}));

        // The entry is there, not greyed, and a click on it opens the pack.
        Window w;
        QMenu* menu = w->recent_menu();
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* entry = menu->actions().at(1);
        QVERIFY(entry->text().startsWith(QStringLiteral("&2 ") + text_of(home.dir.path()) + QStringLiteral("/n")));
        QVERIFY(entry->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QCOMPARE(w->path(), std::optional(odd));
        QCOMPARE(w->pack()["name"], Json("Odd"));
        QCOMPARE(RecentPacks::paths(), (std::vector{odd, first}));
    }
};

KAVRA_QTEST(RecentTest)
#include "tst_recent.moc"
