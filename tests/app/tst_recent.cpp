// SPDX-License-Identifier: GPL-3.0-or-later
// "Open recent" and opening a pack file dropped on the window.
#include "app_fixture.hpp"
#include "shell/commands.hpp"
#include "shell/studio_recent.hpp"

#include <QMenu>
#include <QDropEvent>
#include <QMimeData>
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

QString text_of(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Sends a drag carrying `file` and drops it; whether the window took it.
bool drop(Studio& s, const std::filesystem::path& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(text_of(file))});
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &dropped);
    return dropped.isAccepted();
}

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
            QStringList expected{text_of(files[5]), text_of(files[9]), text_of(files[8]), text_of(files[7]),
                                 text_of(files[6]), text_of(files[4]), text_of(files[3]), text_of(files[2])};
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
        QVERIFY(RecentPacks::paths().isEmpty());
        emit w->recent_menu()->aboutToShow();
        QCOMPARE(entries(w->recent_menu()), QStringList{QStringLiteral("Clear")});
    }

    void dropping_a_pack_file_opens_it_after_the_same_question() {
        const auto first = pack_file("first");
        const auto second = pack_file("second");
        Window w;
        QVERIFY(drop(*w, first));
        QCOMPARE(w->path(), std::optional(first));
        QVERIFY(w.dialogs->asked.isEmpty());  // nothing unsaved: no question

        // Not a pack file: refused, nothing opens.
        kavra::test::write_file(home.dir / "notes.txt", "x");
        QVERIFY(!drop(*w, home.dir / "notes.txt"));
        QCOMPARE(w->path(), std::optional(first));

        // Unsaved changes: the question, and Cancel keeps everything.
        w->pack()["author"] = "me";
        w->mark_dirty();
        w.dialogs->answers = {Answer::cancel};
        drop(*w, second);
        QCOMPARE(w.dialogs->asked, QStringList{QStringLiteral("Save the changes to this pack first?")});
        QCOMPARE(w->path(), std::optional(first));
        QCOMPARE(w->pack()["author"], Json("me"));
        // No: the dropped pack replaces it, unsaved.
        w.dialogs->answers = {Answer::no};
        QVERIFY(drop(*w, second));
        QCOMPARE(w->path(), std::optional(second));
        QCOMPARE(w->pack()["name"], Json("second"));
        QVERIFY(!w->dirty());
        QCOMPARE(RecentPacks::paths().first(), text_of(second));
    }
};

QTEST_MAIN(RecentTest)
#include "tst_recent.moc"
