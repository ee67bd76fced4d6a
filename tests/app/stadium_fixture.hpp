// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the stadium pane suites: packs with stadiums, the pane's
// workspace, and pointer events with the button held, as a drag sends them.
#include "app_fixture.hpp"

#include "pack/model.hpp"
#include "profile/stadium_profile.hpp"
#include "stadium/stadium_canvas.hpp"
#include "stadium/stadium_workspace.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace kavra::app::testing {

// A stadium entry with the given slot and, when `base` is given, a template profile.
inline Json stadium_entry(int id, std::optional<int> base = std::nullopt) {
    Json stadium = pack::new_stadium(id);
    if (base) stadium["stadium_profile"] = profile::template_profile(*base);
    return stadium;
}

// Opens a pack of these stadiums (saved to `file` when given) on stadium `show`.
inline void open_stadiums(Window& w, const std::vector<Json>& stadiums,
                          const std::optional<std::filesystem::path>& file = std::nullopt, int show = 0) {
    Json pack = pack::new_pack();
    pack["stadiums"] = Json::array();
    for (const Json& s : stadiums) pack["stadiums"].push_back(s);
    pack["stadium_count"] = 32;
    if (file) pack::save(pack, *file);
    w->replace_pack(pack);
    w->session().set_path(file);
    w->settle();
    w->refresh_tree(false, "stadium:" + std::to_string(show));
}

inline StadiumWorkspace* workspace(Window& w) { return w->stadium_workspace(); }

inline QPushButton* button(QWidget* root, const QString& text) {
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

inline void click(QWidget* root, const QString& text) {
    QPushButton* b = button(root, text);
    QVERIFY2(b, qPrintable(text));
    b->click();
}

inline void mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The canvas point of a world point with the workspace's current transform.
inline QPointF canvas_point(StadiumWorkspace& ws, double u, double v) {
    const auto p = draft::world_to_canvas(u, v, ws.scale(), ws.origin());
    return {p.first, p.second};
}

inline QPointF handle(StadiumWorkspace& ws, const char* field) {
    const auto p = ws.handles().at(field);
    return {p.first, p.second};
}

inline Json stored(Window& w, int index, const char* field) {
    return w->pack()["stadiums"][index]["stadium_profile"]["geometry"][field];
}

}  // namespace kavra::app::testing
