// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin box over whole numbers whose text is the user's own while it is
// typed: it accepts any text, so a half-typed number is never corrected
// under the cursor. Text that does not stand for a whole number in range is
// marked in the error colour, its tool tip giving the range; when the box
// loses the focus or Enter is pressed it shows the stored value again. The
// arrows step the value read from the text.
//
// Its value and range are also properties, which is where the accessibility
// layer's spin box reads them (and writes a value set by assistive
// technology): `value` is the number the box stores, its text while typing
// reads as one, else the one it comes back to.
#include <QAbstractSpinBox>

#include <optional>

namespace kavra::app {

// Text read as a decimal number (fraction, exponent and surrounding blanks
// allowed) cut toward zero and clamped to lo..hi; nothing when it is not a
// finite number.
std::optional<int> read_whole(const QString& text, int lo, int hi);
// Whether the text stands for a whole number within lo..hi as it is, with
// nothing cut or clamped ("7", " 7 ", "7.0", "0.7e1"; not "7.5" or "150").
bool stands_for_whole(const QString& text, int lo, int hi);

class WholeSpinBox : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE set_value)
    Q_PROPERTY(int minimum READ lowest)
    Q_PROPERTY(int maximum READ highest)
    Q_PROPERTY(int singleStep READ single_step)
public:
    WholeSpinBox(int lo, int hi, QWidget* parent = nullptr);
    int lowest() const { return lo_; }
    int highest() const { return hi_; }
    QString text_value() const;
    // The stored number (which may lie outside the range); 0 with none.
    int value() const;
    // Sets the number as typing it would, held within the range.
    void set_value(int value);
    static int single_step() { return 1; }
    // Sets the text as typing would: a number in it is what the box's owner
    // stores (clamped), and what the box shows once editing ends.
    void set_text_value(const QString& text);
    // Shows the text the pack holds now (which may lie outside the range);
    // editing that ends without a number the box can store comes back to it.
    // Emits nothing: nothing changes in the pack.
    void show_stored(const QString& text);
    // The text the box comes back to when editing ends.
    const QString& stored_text() const { return stored_; }
    void stepBy(int steps) override;

signals:
    void text_value_changed(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;

private:
    void on_text(const QString& text);
    void show_what_is_stored();
    void judge(const QString& text);

    int lo_;
    int hi_;
    QString stored_;
    bool quiet_ = false;  // the text goes back to what is stored: nothing to tell
};

}  // namespace kavra::app
