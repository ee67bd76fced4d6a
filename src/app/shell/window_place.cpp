// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_place.hpp"

#include "shell/app_identity.hpp"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace kavra::app {
namespace {

constexpr const char* GEOMETRY_KEY = "window/geometry";
constexpr const char* STATE_KEY = "window/state";

}  // namespace

namespace {

// Nine tenths of the screen: room for the window's frame and title bar,
// which the screen's available area does not count.
QSize room_on(QSize available) { return QSize(available.width() * 9 / 10, available.height() * 9 / 10); }

}  // namespace

QSize first_window_size(QSize available) {
    if (available.isEmpty()) return WANTED_WINDOW_SIZE;
    return WANTED_WINDOW_SIZE.boundedTo(room_on(available)).expandedTo(least_window_size(available));
}

QSize least_window_size(QSize available) {
    if (available.isEmpty()) return LEAST_WINDOW_SIZE;
    return LEAST_WINDOW_SIZE.boundedTo(room_on(available));
}

QSize available_size(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

void restore_window_place(QMainWindow& window) {
    QSettings settings = studio_settings();
    const QByteArray geometry = settings.value(GEOMETRY_KEY).toByteArray();
    // restoreGeometry itself moves a window whose remembered place is off
    // every screen back onto one, and keeps it within the screen's size.
    if (!geometry.isEmpty()) window.restoreGeometry(geometry);
    const QByteArray state = settings.value(STATE_KEY).toByteArray();
    if (!state.isEmpty()) window.restoreState(state);
}

void keep_window_place(const QMainWindow& window) {
    QSettings settings = studio_settings();
    settings.setValue(GEOMETRY_KEY, window.saveGeometry());
    settings.setValue(STATE_KEY, window.saveState());
}

}  // namespace kavra::app
