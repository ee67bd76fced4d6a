// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lets a pane reflow to the room it has rather than to pixel widths
// chosen for one font: notes that wrap at the width their cell gives them,
// fields that ask for their room and make do with less, and grids that span
// their widget. A pane laid out with them keeps to the width of its scroll
// area at any font size or translation, as long as its widest word, its
// captions and its fixed controls fit.
#include "shell/style.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QSize>
#include <QSizePolicy>

#include <algorithm>
#include <utility>

namespace kavra::app {

// A word-wrapped label that wraps its text at whatever width its cell gives
// it and takes the height of the lines that makes. It asks its layout for no
// more than its widest word, or, given a measure, for up to `measure` average
// characters per line; and it keeps at least `least` characters per line (or
// its whole text, when shorter), so that a narrow row narrows the fields
// beside it before the note becomes a column of single words. A note then
// takes what its row leaves and never widens the pane. Place it without a
// horizontal alignment so that it fills its cell.
class FlowLabel : public QLabel {
    Q_OBJECT
public:
    explicit FlowLabel(const QString& text, QWidget* parent, int measure = 0, int least = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The text's width on one line, or `chars` average characters when
    // that is narrower, with the label's margins.
    int up_to(int chars) const;

    int measure_;
    int least_;
};

// The width a field asks for and the least it makes do with, in digits of
// its font, plus `extra` pixels for its buttons.
struct FieldRoom {
    int chars;
    int least;
    int extra = 0;
};

// A field (line edit, combo box, scale) that asks its row for the room
// `FieldRoom` gives and narrows to its least when the pane is narrower.
// Placed with a left alignment, it is as wide as it asks wherever there is
// room. It adds nothing to its field's meta-object: find and cast it as the
// field.
template <class Field>
class Narrowing : public Field {
public:
    template <class... Args>
    explicit Narrowing(FieldRoom room, Args&&... args) : Field(std::forward<Args>(args)...), room_(room) {
        this->setSizePolicy(QSizePolicy::Preferred, this->sizePolicy().verticalPolicy());
    }

    QSize sizeHint() const override { return {across(room_.chars), Field::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {across(std::min(room_.chars, room_.least)), Field::minimumSizeHint().height()};
    }

private:
    int across(int chars) const { return chars_wide(this, chars) + room_.extra; }

    FieldRoom room_;
};

// A row of controls that wraps onto further lines when its width cannot
// hold them all, as words wrap in a paragraph: each keeps the width it asks
// for, the lines keep to the left, and the row's height follows its width.
// A group added as a layout of its own (a caption with its field) stays
// together on one line.
class FlowRow : public QLayout {
    Q_OBJECT
public:
    explicit FlowRow(QWidget* parent = nullptr);
    ~FlowRow() override;

    void add_group(QLayout* group);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` line by line, placing them when `place`
    // is set; the height that takes.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items_;
};

// Makes `grid` span its widget's width, its column `stretching` taking the
// room its columns do not ask for.
void spread(QGridLayout* grid, int stretching);

}  // namespace kavra::app
