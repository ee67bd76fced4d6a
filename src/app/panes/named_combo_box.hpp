// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only combo box that assistive technology knows by its accessible
// name ("Upload slot"), its current choice being its value. Qt's own combo
// box reports its current text as its name on this desktop and leaves the
// name to a label relation, so a box without a caption beside it, or one of
// several boxes of numbers, would be read as "0" or "Combined".
#include <QComboBox>

namespace kavra::app {

class NamedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit NamedComboBox(QWidget* parent = nullptr);
    // The text of the current choice; the placeholder when there is none.
    QString shown_text() const;
};

}  // namespace kavra::app
