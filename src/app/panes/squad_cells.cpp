// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/squad_cells.hpp"

#include "panes/pane_texts.hpp"
#include "panes/whole_spin_box.hpp"

#include "base/report.hpp"
#include "base/text.hpp"
#include "checker/validate_mod.hpp"
#include "knowledge/constants.hpp"
#include "pack/model.hpp"
#include "squad/squad_table.hpp"

#include <QStringList>

#include <algorithm>
#include <set>
#include <string>

namespace kavra::app {
namespace {

// Turns the text of a squad cell into a value for the player's JSON and back again, column by
// column. RULES and squad::SQUAD_COLUMNS are indexed by the same column number, so their orders
// must agree. judge_cell goes from text to value: it parses by the kind of column, hands the
// result to the checker, and answers with a refusal or with a value and perhaps a warning.
// cell_text and cell_warning go the other way, from the stored member to what the table shows.
// Both directions word their warnings through warning_text, so a value just typed and one already
// stored are described alike.
struct ColumnRule {
    // Held untranslated, since the macro in RULES only marks the text; column_title translates it
    // at each call.
    const char* title;
    int lo = 0;
    int hi = 0;  // a whole-number column when hi > lo
};

// The titles and ranges the player pane gives its fields.
constexpr ColumnRule RULES[SQUAD_COLUMN_COUNT] = {
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Slot")},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Name")},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Shirt number"), 1, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Position")},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Hair colour"), 0, 3},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Unused"), 0, 15},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Acceleration"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Speed"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Shooting"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Technique"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Balance"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Intelligence"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Dribbling"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Jumping"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Stamina"), 0, 99},
    {QT_TRANSLATE_NOOP("kavra::app::PaneTexts", "Goalkeeping"), 0, 99},
};

bool valid_column(int column) { return column >= 0 && column < SQUAD_COLUMN_COUNT; }

// The texts of the checker's findings, without their place.
QStringList without_place(const std::vector<std::string>& texts) {
    QStringList found;
    for (const std::string& text : texts) {
        QString line = QString::fromStdString(text);
        // The checker is called here with an empty place, which can leave a bare ": " at the head
        // of its text.
        if (line.startsWith(QLatin1String(": "))) line.remove(0, 2);
        found << line;
    }
    return found;
}

// What a cell warns about, given the checker's findings on its value.
QString warning_text(const Report& report, int column, const QString& shown) {
    QStringList lines = without_place(report.errors);
    lines << without_place(report.warnings);
    if (column == NAME_COLUMN) {
        const QString bad = undrawable_characters(shown);
        if (!bad.isEmpty()) lines.prepend(PaneTexts::tr("cannot be shown: %1").arg(bad));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

std::string_view column_key(int column) {
    return valid_column(column) ? squad::SQUAD_COLUMNS[static_cast<std::size_t>(column)] : std::string_view();
}

QString column_title(int column) {
    return valid_column(column) ? PaneTexts::tr(RULES[column].title) : QString();
}

std::optional<int> column_named(const QString& text) {
    const QString wanted = text.trimmed();
    for (int column = 0; column < SQUAD_COLUMN_COUNT; ++column) {
        const std::string_view key = column_key(column);
        // A header matches by its key, by its title in the current language or by its English
        // title, so a table written under another language setting can still be read by its keys.
        if (wanted.compare(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), Qt::CaseInsensitive) == 0 ||
            wanted.compare(column_title(column), Qt::CaseInsensitive) == 0 ||
            wanted.compare(QString::fromLatin1(RULES[column].title), Qt::CaseInsensitive) == 0)
            return column;
    }
    return std::nullopt;
}

QString slot_role(int slot) {
    // The keepers are tested before the range, because slot 0 would also pass the test for the
    // starting eleven.
    if (slot == 0) return PaneTexts::tr("the goalkeeper");
    if (slot == knowledge::RESERVE_KEEPER) return PaneTexts::tr("the reserve keeper");
    if (slot < knowledge::STARTING_XI) return PaneTexts::tr("one of the starting eleven");
    return PaneTexts::tr("a substitute");
}

QString undrawable_characters(const QString& name) {
    // The set gives both the code order and the single mention: a name with two é lists it once.
    std::set<char32_t> bad;
    // Works on code points, so a character of several UTF-8 bytes is judged as one. The test
    // against 0x7f comes first because the cast to char keeps the character only for ASCII.
    for (const char32_t c : utf8_decode(name.toStdString()))
        if (c > 0x7f || knowledge::NAME_CHARS.find(static_cast<char>(c)) == std::string_view::npos) bad.insert(c);
    QStringList shown;
    for (const char32_t c : bad) shown << QString::fromStdString(utf8_encode(c));
    return shown.join(QLatin1Char(' '));
}

CellJudgement judge_cell(int column, int slot, const QString& text) {
    CellJudgement judged;
    if (!valid_column(column)) {
        judged.refusal = PaneTexts::tr("beyond the squad's columns");
        return judged;
    }
    const QString trimmed = text.trimmed();
    if (column == SLOT_COLUMN) {
        // The limits reach one past either end of the squad, so a number clamped to them, such as
        // 500, cannot land on a real slot and pass for it. A text that is no number gives an empty
        // optional, which differs from any slot.
        if (read_whole(trimmed, -1, knowledge::SQUAD_SLOTS) != slot)
            judged.refusal = PaneTexts::tr("the slot is the row's place in the squad; it cannot be typed over");
        // Neither refusal nor value: SquadModel::plan takes that as nothing to store.
        return judged;
    }
    Json value;
    const ColumnRule& rule = RULES[column];
    if (column == NAME_COLUMN) {
        // Takes the untrimmed text, so blanks around a name remain part of it.
        value = text.left(knowledge::NAME_MAX).toStdString();  // cut as the name field cuts
    } else if (column_key(column) == "position") {
        // Lower case is accepted and stored in capitals: "gk" becomes "GK".
        const QString upper = trimmed.toUpper();
        const auto known = std::find(knowledge::POSITIONS.begin(), knowledge::POSITIONS.end(), upper.toStdString());
        if (known == knowledge::POSITIONS.end()) {
            judged.refusal = PaneTexts::tr("\"%1\" is not a position: GK, DF, MF or FW").arg(trimmed);
            return judged;
        }
        value = upper.toStdString();
    } else {
        // In a rating column 120 becomes 99 and is accepted; only a text that cannot be read as a
        // number is refused here.
        const std::optional<int> number = read_whole(trimmed, rule.lo, rule.hi);  // clamped as the spin box clamps
        if (!number) {
            judged.refusal = PaneTexts::tr("\"%1\" is not a number").arg(trimmed);
            return judged;
        }
        value = *number;
    }
    Report report;
    checker::check_player_value(report, "", column_key(column), value, slot);
    // A name the cartridge cannot draw is stored and marked, as the name
    // field stores it; any other value the checker calls an error is refused.
    if (column != NAME_COLUMN && !report.errors.empty()) {
        judged.refusal = without_place(report.errors).join(QStringLiteral("; "));
        return judged;
    }
    // Must come before the move below, which takes the value's contents. Numbers pass an empty
    // text, since warning_text looks at it only for names.
    judged.warning = warning_text(report, column, value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString());
    judged.value = std::move(value);
    return judged;
}

Json cell_default(int column, int slot) {
    // The whole player is built to read one member. value points into this local, so the return
    // has to copy it out; a column with no member gives a null value.
    const Json player = pack::new_player(slot);
    const Json* value = valid_column(column) ? member(player, column_key(column)) : nullptr;
    return value ? *value : Json();
}

QString cell_text(const Json* player, int column, int slot) {
    if (column == SLOT_COLUMN) return QString::number(slot);
    const Json* value = player && valid_column(column) ? member(*player, column_key(column)) : nullptr;
    // A slot without a player, a missing member and a null one all show as an empty cell.
    if (!value || value->is_null()) return {};
    return QString::fromStdString(value->is_string() ? value->get<std::string>() : plain(*value));
}

QString cell_warning(const Json* player, int column, int slot) {
    // The slot is the row's own number and not a value to check, so its column never warns.
    if (!player || !player->is_object() || column == SLOT_COLUMN || !valid_column(column)) return {};
    const std::string_view key = column_key(column);
    if (!member(*player, key)) return {};  // a missing member is the checker's to report, not the cell's
    Report report;
    checker::check_player_member(report, "", *player, key, slot);
    return warning_text(report, column, cell_text(player, column, slot));
}

}  // namespace kavra::app
