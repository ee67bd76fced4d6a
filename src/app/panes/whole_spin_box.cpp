// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/whole_spin_box.hpp"

#include "shell/style.hpp"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kavra::app {

namespace {

// The number a text stands for (a fraction, an exponent and surrounding blanks
// allowed); nothing unless it is a finite number.
std::optional<double> decimal_value(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)\s*$)"));
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const std::string number = match.captured(1).toStdString();
    const char* begin = number.data() + (number.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // too small to matter, or too large: cut toward zero or to the range's end
        value = std::strtod(number.c_str(), nullptr);
    } else if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> read_whole(const QString& text, int lo, int hi) {
    const std::optional<double> value = decimal_value(text);
    if (!value) return std::nullopt;
    return static_cast<int>(std::clamp(std::trunc(*value), double(lo), double(hi)));
}

bool stands_for_whole(const QString& text, int lo, int hi) {
    const std::optional<double> value = decimal_value(text);
    return value && *value == std::trunc(*value) && *value >= lo && *value <= hi;
}

WholeSpinBox::WholeSpinBox(int lo, int hi, QWidget* parent) : QAbstractSpinBox(parent), lo_(lo), hi_(hi) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &WholeSpinBox::on_text);
    // Focus lost or Enter pressed.
    connect(this, &QAbstractSpinBox::editingFinished, this, &WholeSpinBox::show_what_is_stored);
}

QString WholeSpinBox::text_value() const { return lineEdit()->text(); }

void WholeSpinBox::set_text_value(const QString& text) { lineEdit()->setText(text); }

int WholeSpinBox::value() const {
    return read_whole(stored_, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0);
}

void WholeSpinBox::set_value(int value) { set_text_value(QString::number(std::clamp(value, lo_, hi_))); }

void WholeSpinBox::show_stored(const QString& text) {
    stored_ = text;
    quiet_ = true;
    lineEdit()->setText(text);
    quiet_ = false;
    judge(text);
}

void WholeSpinBox::on_text(const QString& text) {
    if (quiet_) return;
    // The owner stores the number the text reads as, clamped to the range.
    if (const std::optional<int> value = read_whole(text, lo_, hi_)) stored_ = QString::number(*value);
    judge(text);
    emit text_value_changed(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, value());
        QAccessible::updateAccessibility(&changed);
    }
}

void WholeSpinBox::show_what_is_stored() {
    if (text_value() != stored_) show_stored(stored_);
}

void WholeSpinBox::judge(const QString& text) {
    QString why;
    if (!stands_for_whole(text, lo_, hi_)) {
        why = tr("Enter a whole number from %1 to %2.").arg(lo_).arg(hi_);
        if (!stored_.isEmpty()) why += QLatin1Char(' ') + tr("The pack holds %1.").arg(stored_);
    }
    // The box carries the tool tip; its text field, which keeps a palette of its own, the colour.
    mark_invalid(this, why);
    mark_invalid(lineEdit(), why);
}

void WholeSpinBox::stepBy(int steps) {
    const int now = read_whole(text_value(), lo_, hi_).value_or(lo_);
    set_text_value(QString::number(std::clamp(now + steps, lo_, hi_)));
}

QValidator::State WholeSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

void WholeSpinBox::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled WholeSpinBox::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

}  // namespace kavra::app
