// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the editor's QtTest suites: a home folder of the test's own
// (the settings file lives there) and a window answered by scripted dialogs.
#include "scripted_dialogs.hpp"
#include "shell/studio.hpp"
#include "test_support.hpp"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

namespace kavra::app::testing {

// Points HOME at a fresh folder for as long as it lives.
class TempHome {
public:
    TempHome() : old_(qgetenv("HOME")) { qputenv("HOME", QByteArray::fromStdString(dir.path().string())); }
    ~TempHome() { qputenv("HOME", old_); }
    kavra::test::TempDir dir;

private:
    QByteArray old_;
};

}  // namespace kavra::app::testing

namespace kavra::app::testing {

struct Window {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::unique_ptr<Studio> studio = std::make_unique<Studio>(dialogs);
    Studio* operator->() { return studio.get(); }
    Studio& operator*() { return *studio; }
};

inline QTreeWidgetItem* tree_item(Studio& studio, const QString& iid) { return studio.tree_item(iid.toStdString()); }

// Selects a tree item as the user would, which builds its pane.
inline void select(Studio& studio, const QString& iid) {
    QTreeWidgetItem* item = tree_item(studio, iid);
    QVERIFY2(item, qPrintable(iid));
    studio.tree()->setCurrentItem(item);
}

// The widget of the pane on show with that object name, or nullptr.
template <typename T>
T* find(Studio& studio, const QString& name) {
    return studio.editor()->findChild<T*>(name);
}

inline QString heading(Studio& studio) {
    auto* label = studio.editor()->findChild<QLabel*>(QStringLiteral("heading"));
    return label ? label->text() : QString();
}

// The ids of the tree's items, top to bottom.
inline QStringList tree_ids(Studio& studio) {
    QStringList ids;
    for (QTreeWidgetItemIterator it(studio.tree()); *it; ++it) ids << (*it)->data(0, Qt::UserRole).toString();
    return ids;
}

// The `nth` push button with that text on the pane on show, or nullptr.
inline QPushButton* button(Studio& studio, const QString& text, int nth = 0) {
    for (QPushButton* b : studio.editor()->findChildren<QPushButton*>())
        if (b->text() == text && nth-- == 0) return b;
    return nullptr;
}

// Shows the window and waits until it is active.
inline void show_window(Window& w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.studio.get()));
}

// Lets the pane's layouts settle after a change of size or font.
inline void settle(Studio& studio) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        studio.editor()->layout()->activate();
        studio.pane_area()->widget()->layout()->activate();
    }
    QCoreApplication::processEvents();
}

// The text of a path, for settings and messages.
inline QString text_of(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A pack file with the given JSON text.
inline std::filesystem::path write_pack(const kavra::test::TempDir& dir, const std::string& name,
                                        const std::string& text) {
    const std::filesystem::path file = dir / name;
    kavra::test::write_file(file, text);
    return file;
}

}  // namespace kavra::app::testing
