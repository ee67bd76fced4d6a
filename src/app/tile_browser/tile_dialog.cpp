// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_browser/tile_dialog.hpp"

#include "shell/keys_and_wheel.hpp"
#include "shell/studio.hpp"
#include "shell/style.hpp"
#include "tile_browser/elided_label.hpp"
#include "tile_browser/tile_canvas.hpp"


#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace kavra::app {
namespace {

// Marked here, translated where it is shown.
const char* const HINT = QT_TRANSLATE_NOOP(
    "kavra::app::TileDialog",
    "Run the game with --dump-tiles <folder> to collect the tiles of whatever it drew, then replace the ones you "
    "want. A replacement can be any size the game will take: square, a multiple of 8, up to 512. Four times is the "
    "usual choice.");

// `none` is an untranslated literal marked with QT_TR_NOOP at the call; the translation happens
// here.
QString last_component(const std::optional<std::filesystem::path>& folder, const char* none) {
    if (!folder) return TileDialog::tr(none);
    std::filesystem::path name = folder->filename();
    if (name.empty()) name = folder->parent_path().filename();  // "mods/grass/" names "grass"
    return QString::fromStdString(name.string());
}

// `chars` sets a least width measured in digits of the button's own font; 0 leaves the width to
// the layout.
QPushButton* tile_button(QWidget* parent, const QString& text, int chars) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);  // Return in the window presses nothing by surprise
    if (chars > 0) b->setMinimumWidth(QFontMetrics(b->font()).horizontalAdvance(QLatin1Char('0')) * chars);
    return b;
}

}  // namespace

TileDialog::TileDialog(Studio& owner) : QDialog(&owner), studio(owner) {
    // Closing the window destroys it, so the handlers that open a dialog hold a QPointer to it and
    // look at that before touching any member again.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The application-wide editing keys act in this window too.
    setProperty(TOOL_WINDOW_PROPERTY, true);
    close_on_close_key(this);
    setWindowTitle(tr("Pitch tiles"));
    setMaximumSize(available_size());
    // On a screen with only 800 x 600 free, the window opens at that size rather than 880 x 660.
    resize(QSize(880, 660).boundedTo(available_size()));
    paint_window(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(10, 10, 10, 10);
    top->setSpacing(0);
    open_button = tile_button(this, tr("Open tile dump..."), 18);
    pack_button = tile_button(this, tr("Pack folder..."), 16);
    where = new ElidedLabel(this);
    make_muted(where);
    top->addWidget(open_button);
    top->addSpacing(6);
    top->addWidget(pack_button);
    top->addSpacing(6 + 10);
    top->addWidget(where, 1);  // a long folder name is cut, the window keeps its width
    column->addLayout(top);

    auto* hint = new QLabel(tr(HINT), this);
    hint->setWordWrap(true);
    hint->setMaximumWidth(840);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    make_muted(hint);
    hint->setContentsMargins(10, 0, 10, 8);
    column->addWidget(hint);

    scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus, which leaves the arrow keys to the canvas.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // only when the window is made narrower
    // The canvas stretches to fill the view but never shrinks below its minimum size, and it is
    // that minimum, set by show_tiles(), that makes the bar scroll.
    scroller->setWidgetResizable(true);
    // The application-wide wheel handler leaves the canvas and its scroll bar their own wheel.
    scroller->setProperty("kavra_own_wheel", true);
    scroller->verticalScrollBar()->setSingleStep(TileCanvas::STEP);  // one unit: one row of thumbnails
    QPalette dark = scroller->palette();
    dark.setColor(QPalette::Window, TileCanvas::BACKGROUND);
    scroller->setPalette(dark);
    scroller->viewport()->setAutoFillBackground(true);
    // Made without a parent because setWidget() takes ownership of it.
    canvas = new TileCanvas;
    scroller->setWidget(canvas);
    auto* canvas_row = new QHBoxLayout;
    canvas_row->setContentsMargins(10, 0, 10, 0);
    canvas_row->addWidget(scroller);
    column->addLayout(canvas_row, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(10, 10, 10, 10);
    footer->setSpacing(0);
    only_grass = new QCheckBox(tr("Pitch tiles only"), this);
    // Set before the toggled signal is connected, so it triggers no redraw while the window is
    // still being built.
    only_grass->setChecked(true);
    chosen = new ElidedLabel(this);
    make_muted(chosen);
    chosen->setContentsMargins(12, 0, 12, 0);
    enlarge_button = tile_button(this, tr("Enlarge 4x into pack"), 0);
    replace_button = tile_button(this, tr("Replace with image..."), 0);
    close_button = tile_button(this, tr("Close"), 0);
    footer->addWidget(only_grass);
    footer->addWidget(chosen, 1);  // a long tile name is cut, the window keeps its width
    footer->addWidget(enlarge_button);
    footer->addSpacing(6);
    footer->addWidget(replace_button);
    footer->addSpacing(6);
    footer->addWidget(close_button);
    column->addLayout(footer);

    connect(open_button, &QPushButton::clicked, this, &TileDialog::open_dump);
    connect(pack_button, &QPushButton::clicked, this, &TileDialog::pick_pack);
    connect(only_grass, &QCheckBox::toggled, this, &TileDialog::redraw);
    connect(enlarge_button, &QPushButton::clicked, this, &TileDialog::enlarge);
    connect(replace_button, &QPushButton::clicked, this, &TileDialog::replace);
    connect(close_button, &QPushButton::clicked, this, &QDialog::close);
    connect(canvas, &TileCanvas::clicked, this, &TileDialog::on_click);
    connect(canvas, &TileCanvas::step, this, &TileDialog::on_step);
    connect(canvas, &TileCanvas::wheel_turned, this, &TileDialog::on_wheel);

    // Both run last because they need all the widgets; they show the empty state, with no dump and
    // no pack.
    refresh_where();
    redraw();
}

TileDialog::~TileDialog() = default;

// Before the window has a frame the difference is zero and the whole free area counts. With 1920 x
// 1040 free and a frame adding 2 x 32, the result is 1918 x 1008. Without any screen, the size is
// left unlimited.
QSize TileDialog::available_size() const {
    const QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown_on) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // The frame the window manager adds, once the window has one, counts too.
    const QSize frame = frameGeometry().size() - geometry().size();
    return shown_on->availableGeometry().size() - frame.expandedTo(QSize(0, 0));
}

void TileDialog::showEvent(QShowEvent* event) {
    setMaximumSize(available_size());  // the screen it shows on may be another one
    QDialog::showEvent(event);
}

void TileDialog::refresh_where() {
    where->set_full_text(last_component(dump_ ? std::optional(dump_->path()) : std::nullopt, QT_TR_NOOP("no dump")) +
                         QStringLiteral("  ->  ") + last_component(pack_dir_, QT_TR_NOOP("no pack")));
}

void TileDialog::open_dump() {
    QPointer<TileDialog> self(this);
    const auto folder = studio.dialogs().choose_folder(this, tr("The --dump-tiles folder"));
    // The window may have been closed, and so deleted, while the folder dialog was open; `self` is
    // null then. A cancelled choice leaves everything as it was.
    if (!self || !folder) return;
    // The canvas draws from the tiles it was given: take them away before they go.
    canvas->show_tiles(nullptr, {}, std::nullopt);
    canvas->forget_thumbnails();
    dump_.emplace(*folder);
    // Kept as a member because shown() hands out a reference to it and the canvas keeps that
    // address.
    grass_ = dump_->grass();
    if (dump_->size() == 0) studio.dialogs().warning(this, tr("No tiles in that folder."));
    // The warning is a second dialog during which the window can go away, so the check is
    // repeated.
    if (!self) return;
    // The selection is a name from the previous dump, so it goes together with its label before
    // the new tiles are drawn.
    selected_.reset();
    chosen->set_full_text({});
    refresh_where();
    redraw();
    scroller->verticalScrollBar()->setValue(0);
}

void TileDialog::pick_pack() {
    QPointer<TileDialog> self(this);
    const auto folder =
        studio.dialogs().choose_folder(this, tr("Where the pack goes - a folder under mods/"));
    if (!self || !folder) return;
    // The selection stays; only the outlines of replaced tiles depend on the pack, and redraw()
    // fetches those anew.
    pack_dir_ = *folder;
    refresh_where();
    redraw();
}

const std::vector<tiles::DumpTile>& TileDialog::shown() const {
    // Static so that the returned reference outlives the call: redraw() passes its address on to
    // the canvas.
    static const std::vector<tiles::DumpTile> none;
    if (!dump_) return none;
    return only_grass->isChecked() ? grass_ : dump_->tiles();
}

// Asks for the pack's contents each time rather than keeping them, so a tile just written gets its
// outline at the next redraw.
void TileDialog::redraw() {
    canvas->show_tiles(&shown(), pack_dir_ ? tiles::pack_contents(*pack_dir_) : std::set<std::string>{}, selected_);
}

void TileDialog::on_wheel(int delta) {
    QScrollBar* bar = scroller->verticalScrollBar();
    // Only the direction counts: each wheel event moves one row of 52 pixels, whatever the size of
    // its delta. The scroll bar itself keeps the value within its range.
    bar->setValue(bar->value() + (delta > 0 ? -1 : 1) * bar->singleStep());
}

void TileDialog::on_click(QPoint point) {
    const std::vector<tiles::DumpTile>& tiles = shown();
    const std::optional<std::size_t> index = TileCanvas::index_at(point, tiles.size());
    // A click in the margin or past the last tile keeps the present selection.
    if (!index) return;
    // Stored by name, not by index, because the same tile has different positions in the grass
    // list and in the full list.
    selected_ = tiles[*index].name;
    chosen->set_full_text(QStringLiteral("tile ") + QString::fromStdString(*selected_));
    redraw();
}

void TileDialog::on_step(int offset) {
    const std::vector<tiles::DumpTile>& tiles = shown();
    if (tiles.empty()) return;
    const auto current =
        std::find_if(tiles.begin(), tiles.end(), [this](const tiles::DumpTile& t) { return selected_ && t.name == *selected_; });
    // Stays 0, whatever the offset, when nothing is selected or when the filter hides the selected
    // tile, so the first arrow key picks the first tile shown.
    long long index = 0;
    if (current != tiles.end()) {
        index = (current - tiles.begin()) + offset;
        // A step past either end is refused rather than shortened: with 20 tiles, Down from index
        // 5 would reach 21, so the selection stays at 5 although the last row holds tiles.
        if (index < 0 || index >= static_cast<long long>(tiles.size())) return;  // stays at the edge
    }
    // A thumbnail's corner lies inside its own cell, so on_click() finds the same index again and
    // selection by key and by mouse share one path. Index 18 gives (116, 64), which index_at()
    // turns back into 18.
    const QPoint at = TileCanvas::corner(static_cast<std::size_t>(index));
    on_click(at);
    // Aims at the thumbnail's centre with a margin of 40 pixels each way, so 20 pixels around the
    // thumbnail come into view too.
    scroller->ensureVisible(at.x() + TileCanvas::THUMB / 2, at.y() + TileCanvas::THUMB / 2, TileCanvas::THUMB,
                            TileCanvas::THUMB);
}

// Checks what both replace() and enlarge() need: a selected tile and a pack folder. A missing
// folder is asked for on the spot, and cancelling that choice gives false. The window can be gone
// afterwards, so callers check their own QPointer as well.
bool TileDialog::ready() {
    if (!selected_) {
        studio.dialogs().info(this, tr("Pick a tile first."));
        return false;
    }
    if (!pack_dir_) {
        QPointer<TileDialog> self(this);
        pick_pack();
        if (!self) return false;
    }
    return pack_dir_.has_value();
}

void TileDialog::replace() {
    QPointer<TileDialog> self(this);
    if (!ready() || !self) return;
    // A copy, so the name stays the same even if the selection changes while the file dialog is
    // open.
    const std::string name = *selected_;
    const auto file = studio.dialogs().open_file(
        this, tr("The picture to use"),
        {tr("Images (*.png *.bmp *.gif *.jpg *.jpeg)"), tr("All files (*)")});
    if (!self || !file || !dump_) return;
    // The same core function as kavra-mod tiles replace.
    write(name, [&] { tiles::replace_tile(*dump_, name, *file, *pack_dir_); }, QT_TR_NOOP("Tile %1 replaced."));
}

void TileDialog::enlarge() {
    QPointer<TileDialog> self(this);
    if (!ready() || !self || !dump_) return;
    const std::string name = *selected_;
    // The same core function as kavra-mod tiles enlarge.
    write(name, [&] { tiles::enlarge_tile(*dump_, name, *pack_dir_, 4); }, QT_TR_NOOP("Tile %1 enlarged into the pack."));
}

// `done` is a marked but untranslated literal whose %1 becomes the tile's name. After a failure
// neither the status line nor the canvas is touched.
void TileDialog::write(const std::string& name, const std::function<void()>& writing, const char* done) {
    try {
        writing();
    } catch (const std::exception& e) {
        studio.dialogs().error(this, QString::fromStdString(e.what()));
        return;
    }
    studio.set_status(tr(done).arg(QString::fromStdString(name)));
    redraw();
}

// The window deletes itself when closed, so a caller must not use the returned pointer after that.
TileDialog* Studio::on_tiles() {
    auto* window = new TileDialog(*this);
    window->show();
    return window;
}

}  // namespace kavra::app
