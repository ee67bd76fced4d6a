// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tile browser: shows a --dump-tiles folder as thumbnails, grass first,
// marks the tiles a tile pack already replaces, and writes a replacement for
// the selected tile from a picture or from the tile itself enlarged. Several
// can be open at once; none blocks the main window.
#include "tiles/tiles.hpp"

#include <QDialog>

#include <filesystem>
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

// The widgets of a tile window, made once when it is built.
struct TileDialogWidgets {
    QCheckBox* only_grass = nullptr;  // "Pitch tiles only", on at first
    QLabel* where = nullptr;
    QLabel* chosen = nullptr;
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
    bool ready();
    void replace();
    void enlarge();

private:
    Studio& studio;  // its status bar reports what was written
    std::optional<tiles::Dump> dump_;
    std::optional<std::filesystem::path> pack_dir_;
    std::optional<std::string> selected_;

    // Writes the replacement and reports it; an error box when it cannot be written.
    void write(const std::string& name, const Raster& picture, const char* done);

    std::vector<tiles::DumpTile> grass_;  // the dump's grass, taken once per dump
};

}  // namespace kavra::app
