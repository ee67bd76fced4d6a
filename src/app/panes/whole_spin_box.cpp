// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/whole_spin_box.hpp"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kavra::app {

std::optional<int> read_whole(const QString& text, int lo, int hi) {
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
    return static_cast<int>(std::clamp(std::trunc(value), double(lo), double(hi)));
}

WholeSpinBox::WholeSpinBox(int lo, int hi, QWidget* parent) : QAbstractSpinBox(parent), lo_(lo), hi_(hi) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &WholeSpinBox::text_value_changed);
}

QString WholeSpinBox::text_value() const { return lineEdit()->text(); }

void WholeSpinBox::set_text_value(const QString& text) { lineEdit()->setText(text); }

void WholeSpinBox::stepBy(int steps) {
    const int now = read_whole(text_value(), lo_, hi_).value_or(lo_);
    set_text_value(QString::number(std::clamp(now + steps, lo_, hi_)));
}

QValidator::State WholeSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

void WholeSpinBox::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled WholeSpinBox::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

}  // namespace kavra::app
