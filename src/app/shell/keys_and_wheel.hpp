// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing keys and the mouse wheel of the editor.
//
// The keys of the command table (commands.hpp: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Z,
// Ctrl+Y, Ctrl+Shift+Z, Delete, ...) are the shortcuts of the main window's
// menu entries. A key that a shortcut runs never reaches a widget; KeysAndWheel
// sees the keys that do (in a tool window, or in a text field that claims the
// key for itself, as a line edit claims Ctrl+Z), so no key runs its command
// twice. Together they act on the open pack only while a window that edits it
// is the active window:
// the main window, or a secondary tool window that opts in (see
// accepts_editing_keys). In every other window - a modal dialog, the check
// report, a combo box's list - the keys belong to that window's own widgets,
// so Ctrl+Z undoes typing in a file dialog's name field. Delete acts only
// while the focus is in the main window and outside every text input.
//
// The wheel scrolls the editor pane from any window of the application.
#include <QObject>

class QWidget;

namespace kavra::app {

class Studio;

// The dynamic property by which a secondary tool window (the tile browser,
// say) asks for the editing keys: set it to true on the window,
//     window->setProperty(TOOL_WINDOW_PROPERTY, true);
// and Ctrl+Z, Ctrl+Y, Ctrl+S, ... act on the pack while that window is
// active, as they do in the main window. Delete never acts there.
inline constexpr const char* TOOL_WINDOW_PROPERTY = "kavra_tool_window";

// True when `window` is a top-level window whose keys may act on the pack:
// the main window (a Studio), or a window carrying TOOL_WINDOW_PROPERTY set
// to true. A modal dialog never does while it is open.
bool accepts_editing_keys(const QWidget* window);

// The dynamic property by which a widget that acts on Copy, Paste and Delete
// itself (the squad table) keeps those keys from the window's commands, as a
// text field keeps them.
inline constexpr const char* OWN_EDIT_KEYS_PROPERTY = "kavra_own_edit_keys";

// True when `widget` takes typed text (a line edit, a spin box, a text
// area), or carries OWN_EDIT_KEYS_PROPERTY.
bool is_text_input(const QObject* widget);

// Closes `window` on the platform's Close key (Ctrl+W, Ctrl+F4): for the
// secondary windows (tile browser, check report).
void close_on_close_key(QWidget* window);

class KeysAndWheel : public QObject {
    Q_OBJECT
public:
    explicit KeysAndWheel(Studio& studio);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool key(QObject* watched, QEvent* event);
    bool wheel(QObject* watched, QEvent* event);
    // The window a key pressed on `widget` belongs to, when the editing keys
    // may act there now; nullptr otherwise.
    const QWidget* editing_window(const QWidget* widget) const;
    Studio& studio_;
    const void* last_wheel_ = nullptr;
    quint64 last_wheel_time_ = 0;
};

}  // namespace kavra::app
