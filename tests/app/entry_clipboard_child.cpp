// SPDX-License-Identifier: GPL-3.0-or-later
// A second running editor for the clipboard test. "copy PACK ITEM" opens PACK,
// copies the tree item ITEM to the system clipboard with Ctrl+C on the tree,
// says "copied" and keeps the clipboard served until its input closes.
// "paste PACK ITEM" opens PACK, selects ITEM, waits for an entry on the
// clipboard, pastes it with Ctrl+V, saves, says "pasted", and on a line
// "undo" on its input undoes the paste with Ctrl+Z and says "undone".
#include "session/entry_clipboard.hpp"
#include "shell/studio.hpp"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

bool has_entry() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromLatin1(kavra::app::ENTRY_MIME_TYPE));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: entry-clipboard-child copy|paste PACK ITEM\n");
        return 2;
    }
    const std::string mode = argv[1];
    auto* studio = new kavra::app::Studio;
    studio->set_remember_recent(false);
    studio->show();
    studio->activateWindow();
    if (!QTest::qWaitForWindowActive(studio) || !studio->load_pack(argv[2])) return 3;
    studio->show_item(argv[3]);
    studio->tree()->setFocus();
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, studio);
    if (mode == "copy") {
        QTest::keyClick(studio->tree(), Qt::Key_C, Qt::ControlModifier);
        if (!has_entry()) return 4;
        say("copied");
        QObject::connect(input, &QSocketNotifier::activated, studio, [] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) QCoreApplication::exit(0);
        });
        return QApplication::exec();
    }
    // The owner's clipboard arrives through the X server: ask until it is there.
    for (int i = 0; i < 100 && !has_entry(); ++i) QTest::qWait(100);
    if (!has_entry()) return 5;
    QTest::keyClick(studio->tree(), Qt::Key_V, Qt::ControlModifier);
    studio->on_save();
    if (studio->dirty()) return 6;
    say("pasted");
    QObject::connect(input, &QSocketNotifier::activated, studio, [studio] {
        char buffer[64];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got > 0 && std::string(buffer, static_cast<std::size_t>(got)).starts_with("undo")) {
            QTest::keyClick(studio->tree(), Qt::Key_Z, Qt::ControlModifier);
            say("undone");
        }
        QCoreApplication::exit(0);  // not quit(), which would close the window and ask about the undone paste
    });
    return QApplication::exec();
}
