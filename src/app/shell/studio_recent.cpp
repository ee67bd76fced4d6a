// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/studio_recent.hpp"

#include "shell/app_identity.hpp"
#include "shell/studio.hpp"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace kavra::app {
namespace {

namespace fs = std::filesystem;

const QString KEY = QStringLiteral("recent_packs");

QSettings settings() { return studio_settings(); }

fs::path absolute_of(const fs::path& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return (ec ? path : full).lexically_normal();
}

// The system's bytes of a file name, and back.
QByteArray bytes_of(const fs::path& path) { return QByteArray::fromStdString(path.native()); }
fs::path path_of(const QByteArray& bytes) { return fs::path(bytes.toStdString()); }

// One remembered entry: the bytes this version writes, or the text an
// earlier one wrote.
fs::path entry_path(const QVariant& entry) {
    if (entry.typeId() == QMetaType::QByteArray) return path_of(entry.toByteArray());
    return path_of(QFile::encodeName(entry.toString()));
}

// A list as QSettings reads it back: a list, one value, or nothing.
std::vector<fs::path> listed(const QVariant& value) {
    std::vector<fs::path> out;
    if (!value.isValid()) return out;
    const int type = value.typeId();
    const QVariantList entries =
        type == QMetaType::QVariantList || type == QMetaType::QStringList ? value.toList() : QVariantList{value};
    for (const QVariant& entry : entries) {
        const fs::path path = entry_path(entry);
        if (!path.empty()) out.push_back(path);
    }
    return out;
}

// The one local .json file a drag carries, or nothing. The file's name is
// taken from the URL's percent-encoded bytes, so a name that is not valid
// UTF-8 keeps its bytes.
std::optional<fs::path> dropped_pack(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return std::nullopt;
    const fs::path file = path_of(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    std::error_code ec;
    const std::string extension = file.extension().string();
    if (QString::fromStdString(extension).compare(QStringLiteral(".json"), Qt::CaseInsensitive) != 0 ||
        !fs::is_regular_file(file, ec))
        return std::nullopt;
    return file;
}

}  // namespace

std::vector<fs::path> RecentPacks::paths() {
    const QSettings store = settings();
    // The list of version 0.1.0 until this version writes its own.
    std::vector<fs::path> list = listed(store.contains(KEY) ? store.value(KEY) : earlier_settings().value(KEY));
    if (list.size() > LIMIT) list.resize(LIMIT);
    return list;
}

void RecentPacks::add(const fs::path& path) {
    const fs::path file = absolute_of(path);
    QVariantList list{bytes_of(file)};
    for (const fs::path& kept : paths())
        if (kept != file && list.size() < LIMIT) list << bytes_of(kept);
    QSettings store = settings();
    store.setValue(KEY, list);
}

void RecentPacks::clear() {
    // An empty list, not none: none would bring back the list of version 0.1.0.
    QSettings store = settings();
    store.setValue(KEY, QVariantList{});
}

RecentAndDrop::RecentAndDrop(Studio& studio, QMenu* menu) : QObject(&studio), studio_(studio), menu_(menu) {
    connect(menu_, &QMenu::aboutToShow, this, &RecentAndDrop::fill);
    fill();
    studio.setAcceptDrops(true);
    // A drag goes to the widget under the pointer that takes drops (a text
    // field takes it for its text): the application hands each one here first.
    qApp->installEventFilter(this);
}

void RecentAndDrop::fill() {
    menu_->clear();
    const std::vector<fs::path> list = RecentPacks::paths();
    int number = 0;
    for (const fs::path& file : list) {
        // The first nine carry their number as access letter; a "&" of the path shows as itself.
        QString shown = QFile::decodeName(bytes_of(file)).replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (++number <= 9) shown = QStringLiteral("&%1 %2").arg(number).arg(shown);
        QAction* entry = menu_->addAction(shown);
        std::error_code ec;
        entry->setEnabled(fs::is_regular_file(file, ec));
        connect(entry, &QAction::triggered, &studio_, [this, file] { studio_.open_pack(file); });
    }
    if (!list.empty()) menu_->addSeparator();
    QAction* clear = menu_->addAction(tr("&Clear"));
    clear->setEnabled(!list.empty());
    connect(clear, &QAction::triggered, this, [this] {
        RecentPacks::clear();
        fill();
    });
}

bool RecentAndDrop::in_window(const QObject* object) const {
    if (!object || !object->isWidgetType()) return false;
    for (auto* widget = static_cast<const QWidget*>(object); widget; widget = widget->parentWidget())
        if (widget == &studio_) return true;
    return false;
}

bool RecentAndDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    if (!in_window(watched)) return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const auto file = dropped_pack(drag->mimeData());
    if (!file) return false;  // any other drag: the widget's own business
    drag->acceptProposedAction();
    if (type == QEvent::Drop) {
        // Opened once the drop is over: the question about unsaved changes
        // must not hold the dragging program, and opening replaces the pane
        // (and the field) the drop was delivered to.
        QTimer::singleShot(0, &studio_, [studio = &studio_, file = *file] { studio->open_pack(file); });
    }
    return true;
}

}  // namespace kavra::app
