// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile browser: shows a --dump-tiles folder as thumbnails, grass first,
// marks the tiles a tile pack already replaces, and writes a replacement for
// the selected tile from a picture or from the tile itself enlarged. Several
// can be open at once; none blocks the main window.
#include "tiles/tiles.hpp"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace kavra::app {

class Studio;
class TileCanvas;
class ElidedLabel;

// The widgets of a tile window, made once when it is built.
struct TileDialogWidgets {
    QCheckBox* only_grass = nullptr;  // "Pitch tiles only", on at first
    ElidedLabel* where = nullptr;   // "dump  ->  pack", cut in the middle when long
    ElidedLabel* chosen = nullptr;  // the selected tile, cut likewise
    TileCanvas* canvas = nullptr;
    QScrollArea* scroller = nullptr;  // holds the canvas
    QPushButton* open_button = nullptr;
    QPushButton* pack_button = nullptr;
    QPushButton* replace_button = nullptr;
    QPushButton* enlarge_button = nullptr;
    QPushButton* close_button = nullptr;
};

class TileDialog : public QDialog, private TileDialogWidgets {
    Q_OBJECT
public:
    // Built empty, over the main window; it deletes itself when closed.
    explicit TileDialog(Studio& studio);
    ~TileDialog() override;

    // The dump on show, the pack folder chosen for replacements, and the
    // selected tile's name.
    const std::optional<tiles::Dump>& dump() const { return dump_; }
    const std::optional<std::filesystem::path>& pack_dir() const { return pack_dir_; }
    const std::optional<std::string>& selected() const { return selected_; }
    // The window's widgets (for the tests and the self-test).
    const TileDialogWidgets& widgets() const { return *this; }

    void refresh_where();
    void open_dump();
    void pick_pack();
    // The tiles on show: none without a dump; its grass while "Pitch tiles
    // only" is on, else all its tiles.
    const std::vector<tiles::DumpTile>& shown() const;
    void redraw();
    void on_wheel(int delta);
    void on_click(QPoint point);  // in canvas coordinates
    // Moves the selection by `offset` tiles within the tiles shown (the first when none is selected).
    void on_step(int offset);
    bool ready();
    void replace();
    void enlarge();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The room the screen it shows on leaves a window: it never grows past it.
    QSize available_size() const;
    Studio& studio;  // its status bar reports what was written
    std::optional<tiles::Dump> dump_;
    std::optional<std::filesystem::path> pack_dir_;
    std::optional<std::string> selected_;

    // Runs `writing` (which writes the replacement of tile `name`), then reports `done` or the failure.
    void write(const std::string& name, const std::function<void()>& writing, const char* done);

    std::vector<tiles::DumpTile> grass_;  // the dump's grass, taken once per dump
};

}  // namespace kavra::app
