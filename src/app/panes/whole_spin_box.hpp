// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin box over whole numbers whose text is the user's own: it accepts any
// text while typing, so a value out of range or a half-typed number stays in
// the box as typed. The arrows step the value read from the text.
#include <QAbstractSpinBox>

#include <optional>

namespace kavra::app {

// Text read as a decimal number (fraction, exponent and surrounding blanks
// allowed) cut toward zero and clamped to lo..hi; nothing when it is not a
// finite number.
std::optional<int> read_whole(const QString& text, int lo, int hi);

class WholeSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    WholeSpinBox(int lo, int hi, QWidget* parent = nullptr);
    int lowest() const { return lo_; }
    int highest() const { return hi_; }
    QString text_value() const;
    void set_text_value(const QString& text);
    void stepBy(int steps) override;

signals:
    void text_value_changed(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;

private:
    int lo_;
    int hi_;
};

}  // namespace kavra::app
