// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search field above the main window's tree: while it holds text, the tree
// shows only the items the locator would find for it and the items above them,
// or says that nothing matches; Escape empties it.
#include "locate/index.hpp"

#include <QObject>

#include <optional>

class QLabel;
class QLineEdit;

namespace kavra::app {

class Studio;

class TreeFilter : public QObject {
    Q_OBJECT
public:
    // Puts the field above `studio`'s tree.
    explicit TreeFilter(Studio& studio);
    QLineEdit* field() const { return field_; }
    // "No matches", shown while the filter's text finds nothing.
    QLabel* no_matches() const { return none_; }

    // Hides the tree items that neither match nor lead to a match.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Studio& studio_;
    QLineEdit* field_ = nullptr;
    QLabel* none_ = nullptr;
    std::optional<locate::Index> index_;  // of the pack as the tree shows it
};

}  // namespace kavra::app
