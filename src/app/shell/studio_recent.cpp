// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studio_recent.hpp"

#include "shell/app_identity.hpp"
#include "shell/studio.hpp"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include <optional>

namespace kavra::app {
namespace {

// Keeps the list of recent packs in the settings store, shows it as a menu, and opens a pack file
// dropped on the window. RecentPacks holds nothing in memory: its calls open the store and read or
// rewrite the whole list under KEY. RecentAndDrop refills its menu from that list whenever the
// menu is about to show, and filters the studio's own events for drags. A chosen entry and an
// accepted drop both end in Studio::open_pack.
const QString KEY = QStringLiteral("recent_packs");

QSettings settings() { return studio_settings(); }

// One spelling for each path, so that add can find an earlier entry: with /home/a as the working
// directory, p.json and x/../p.json both become /home/a/p.json. Symbolic links are not resolved,
// and if no absolute path can be made the path is normalised as given.
QString text_of(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return QString::fromStdString((ec ? path : full).lexically_normal().string());
}

// The one local .json file a drag carries, or nothing.
std::optional<std::filesystem::path> dropped_pack(const QMimeData* data) {
    // A drag of several files is refused as a whole instead of opening the first.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return std::nullopt;
    const QString file = url.toLocalFile();
    if (!file.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) || !QFileInfo(file).isFile()) return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

}  // namespace

QStringList RecentPacks::paths() {
    const QSettings store = settings();
    // The list of version 0.1.0 until this version writes its own.
    QStringList list = store.contains(KEY) ? store.value(KEY).toStringList()
                                           : earlier_settings().value(KEY).toStringList();
    while (list.size() > LIMIT) list.removeLast();
    return list;
}

void RecentPacks::add(const std::filesystem::path& path) {
    const QString text = text_of(path);
    QStringList list = paths();
    // Removed before it goes to the front, so a pack opened again moves up instead of being listed
    // twice.
    list.removeAll(text);
    list.prepend(text);
    while (list.size() > LIMIT) list.removeLast();
    QSettings store = settings();
    store.setValue(KEY, list);
}

void RecentPacks::clear() {
    // An empty list, not none: none would bring back the list of version 0.1.0.
    QSettings store = settings();
    store.setValue(KEY, QStringList{});
}

RecentAndDrop::RecentAndDrop(Studio& studio, QMenu* menu) : QObject(&studio), studio_(studio), menu_(menu) {
    connect(menu_, &QMenu::aboutToShow, this, &RecentAndDrop::fill);
    fill();
    studio.setAcceptDrops(true);
    studio.installEventFilter(this);
}

void RecentAndDrop::fill() {
    menu_->clear();
    const QStringList list = RecentPacks::paths();
    for (const QString& text : list) {
        QAction* entry = menu_->addAction(text);
        // A pack whose file is gone stays listed but greyed out, and can be chosen again once the
        // file is back.
        entry->setEnabled(QFileInfo(text).isFile());
        // Captured by value below, since the list ends with this call and the entry is triggered
        // later.
        const std::filesystem::path file = text.toStdString();
        connect(entry, &QAction::triggered, &studio_, [this, file] { studio_.open_pack(file); });
    }
    if (!list.isEmpty()) menu_->addSeparator();
    QAction* clear = menu_->addAction(tr("Clear"));
    clear->setEnabled(!list.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        RecentPacks::clear();
        fill();
    });
}

bool RecentAndDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &studio_ && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (dropped_pack(drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == &studio_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (const auto file = dropped_pack(drop->mimeData())) {
            drop->acceptProposedAction();
            studio_.open_pack(*file);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kavra::app
