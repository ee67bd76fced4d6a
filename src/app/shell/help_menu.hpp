// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help menu's windows: the manual (the README of the installed
// documentation), the example pack, the About box and Qt's own About box.
#include <QDialog>

class QTextDocument;

#include <filesystem>
#include <optional>

namespace kavra::app {

class Studio;

// The manual to show: in the packaged editor the data folder's
// manual/manual.md, else its manual/README; in a build the source tree's
// docs/manual.md, else its README.md; nothing when there is none.
std::optional<std::filesystem::path> manual_file();
// The folder the package installs the manual into (manual/ in the data folder).
std::filesystem::path installed_manual_folder();
// The example pack of the data folder (examples/example_pack.json).
std::filesystem::path example_pack_file();

// Help > "Manual": the README in a window of its own, or an error box.
void show_manual(Studio& studio);
// Help > "Open the example pack": opens it as "Open..." does.
void open_example_pack(Studio& studio);
// Help > "About KAVRA Mod Studio".
void show_about(Studio& studio);
// Help > "About Qt".
void show_about_qt(Studio& studio);

// The About box: icon, name and version, what the studio is, the licence.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);
};

// The widest a picture of the manual is shown (the manual window is a little wider).
inline constexpr int MANUAL_PICTURE_WIDTH = 640;
// Shows each picture of `document` at most `width` wide, its shape kept.
void fit_pictures(QTextDocument& document, int width);

// The manual's window: the README as formatted text; pictures it names are
// looked for in `folder`.
class ManualWindow : public QDialog {
    Q_OBJECT
public:
    ManualWindow(QWidget* parent, const QString& markdown, const std::filesystem::path& folder);
};

}  // namespace kavra::app
