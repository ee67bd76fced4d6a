// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/squad_table.hpp"

#include "dialogs/dialogs.hpp"
#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "panes/pane_texts.hpp"
#include "panes/panes_support.hpp"
#include "panes/squad_cells.hpp"
#include "session/document_session.hpp"
#include "shell/keys_and_wheel.hpp"
#include "shell/style.hpp"

#include "knowledge/constants.hpp"
#include "knowledge/repo.hpp"
#include "pack/item_id.hpp"
#include "pack/model.hpp"
#include "preview/preview.hpp"
#include "squad/csv.hpp"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <set>

namespace kavra::app {

// Where the user was in the squad table of one team: kept beside the pane
// (on the widget that holds it), so a table built again for the same team
// comes back to it.
struct SquadPlaceState {
    // The team this place belongs to. The constructor of SquadTable starts the record afresh when
    // it differs from the team on show.
    std::string iid;
    int sort_column = SLOT_COLUMN;
    Qt::SortOrder sort_order = Qt::AscendingOrder;
    // Held in the source model's coordinates, like the selected cells below, so it means the same
    // slot under any sort order. An x below 0 stands for no current cell.
    QPoint current{-1, -1};                  // slot, column
    std::vector<std::pair<int, int>> cells;  // selected: slot, column
    // The sideways position only; up and down it is the pane that scrolls.
    int scrolled = 0;
    // Stays set when a focused table goes away with its pane, and tells restore to give the focus
    // to the table built next.
    bool focused = false;
};

// Being a QObject lets it live as a named child of the widget that keeps it. The state sits in a
// plain base because a QObject cannot be assigned, while the base can be reset in one assignment.
// With no Q_OBJECT macro it has no meta-object of its own, so the table finds it as a QObject by
// name and then uses dynamic_cast.
class SquadTablePlace : public QObject, public SquadPlaceState {
public:
    using QObject::QObject;
};

namespace {

// The ratings are the last columns, 6 to 15, so for a valid column the lower bound is enough.
bool is_rating_column(int column) { return column >= FIRST_RATING_COLUMN; }

// Ratings outside this list get an asterisk in the header and a note in the tool tip, but no
// stored value beside them and no bar colour.
bool cartridge_keeps(std::string_view key) {
    return std::find(knowledge::ATTRIBUTES_WRITTEN.begin(), knowledge::ATTRIBUTES_WRITTEN.end(), key) !=
           knowledge::ATTRIBUTES_WRITTEN.end();
}

// The rating a cell holds as a whole number, when it holds one.
std::optional<int> rating_of(const Json* player, int column) {
    const Json* value = player ? member(*player, column_key(column)) : nullptr;
    if (!value || !value->is_number()) return std::nullopt;
    const double number = value->get<double>();
    // A NaN would pass through clamp unchanged, and converting it to int is undefined, so it has
    // to stop here.
    if (!std::isfinite(number)) return std::nullopt;
    // Cuts the fraction and then limits the range: 87.9 gives 87, -5 gives 0 and 140 gives 99. A
    // stored value outside the range therefore still gets a nibble and a colour.
    return static_cast<int>(std::clamp(std::trunc(number), 0.0, 99.0));
}

// The delegate: a plain line edit for every cell; Enter and Tab store the
// text and close the editor, as a spreadsheet moves on, and a typed text
// goes to every selected cell.
class SquadDelegate : public QStyledItemDelegate {
public:
    explicit SquadDelegate(SquadTable* table) : QStyledItemDelegate(table), table_(table) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAccessibleName(
            index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
        // The same limit at which judge_cell cuts a name, so the user sees the cut while typing.
        if (index.column() == NAME_COLUMN) editor->setMaxLength(knowledge::NAME_MAX);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The edit role gives the bare value; the display role would put the bracketed stored
        // value into the editor as well.
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        // Goes to the table and not to the model passed in, because one typed text may be meant
        // for the whole selection and its refusals have to be shown to the user.
        table_->set_selected(static_cast<QLineEdit*>(editor)->text(), index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                // This must come before closeEditor: it makes the view call setModelData while the
                // editor still holds the text.
                emit commitData(editor);
                // The hint carries the direction to SquadTable::closeEditor: EditNextItem steps
                // right, EditPreviousItem steps left and SubmitModelCache, sent for Enter, steps
                // down.
                emit closeEditor(editor, key == Qt::Key_Tab       ? EditNextItem
                                         : key == Qt::Key_Backtab ? EditPreviousItem
                                                                  : SubmitModelCache);
                // The key ends here, so the base delegate does not commit and close a second time.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    SquadTable* table_;
};

// Sorts numbers as numbers; cells of slots the squad lacks after the rest.
class SquadSorter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const QVariant a = left.data(SquadModel::SORT_ROLE);
        const QVariant b = right.data(SquadModel::SORT_ROLE);
        // For a descending sort the proxy calls this with its arguments swapped, which would bring
        // the slots without a player to the top. Turning the answer round with the order keeps
        // them last both ways.
        if (a.isValid() != b.isValid()) return a.isValid() == (sortOrder() == Qt::AscendingOrder);
        if (!a.isValid()) return left.row() < right.row();
        // As numbers, 9 comes before 10; as text, "10" would come first. A pair that is not two
        // numbers is compared as text by the rules of the user's locale.
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
            if (a.toDouble() != b.toDouble()) return a.toDouble() < b.toDouble();
        } else if (const int order = QString::localeAwareCompare(a.toString(), b.toString()); order != 0) {
            return order < 0;
        }
        // Equal values keep the slot order.
        return (left.row() < right.row()) == (sortOrder() == Qt::AscendingOrder);
    }
};

QScrollArea* enclosing_area(QWidget* widget) {
    // Climbs from the parent upwards. With no scroll area on the way the answer is nullptr, and
    // scroll_pane_to then does nothing.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
    return nullptr;
}

}  // namespace

// ---- the model ----

SquadModel::SquadModel(DocumentSession& session, std::size_t team, QObject* parent)
    : QAbstractTableModel(parent), session_(session), team_(team) {}

// A valid parent is a cell, and the cells of a flat table have no children. The row count is
// fixed: slots the squad lacks have rows too, shown without a player.
int SquadModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : knowledge::SQUAD_SLOTS; }

int SquadModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SQUAD_COLUMN_COUNT; }

const Json* SquadModel::player(int slot) const {
    // The pointer leads into the session's pack, so it is meant for use at once and not to be kept
    // across an edit. An entry that is not an object counts as no player.
    const Json* found = pack::value_at(session_.pack(), {"teams", static_cast<int>(team_), "players", slot});
    return found && found->is_object() ? found : nullptr;
}

QString SquadModel::team_place() const { return step_place(session_.pack(), {"teams", static_cast<int>(team_)}); }

QVariant SquadModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // A role's place in this array is also its offset within a cell's cached values. Filling and
    // reading both rely on it, and a role absent from the list gets an invalid value without
    // reaching cell_data.
    static constexpr int ROLES[] = {Qt::DisplayRole,    Qt::EditRole,        SORT_ROLE,          Qt::ToolTipRole,
                                    Qt::DecorationRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::TextAlignmentRole};
    const auto role_at = std::find(std::begin(ROLES), std::end(ROLES), role);
    if (role_at == std::end(ROLES)) return {};
    // Each row's cells are worked out once, when first asked for, and again after a change.
    if (cells_.empty()) cells_.resize(static_cast<std::size_t>(knowledge::SQUAD_SLOTS));
    auto& row = cells_[static_cast<std::size_t>(index.row())];
    // Empty means never asked for, or cleared by forget. The whole row is filled at once, 16
    // columns of 8 roles or 128 values, so the checker runs once per cell and not once per role.
    if (row.empty()) {
        row.resize(SQUAD_COLUMN_COUNT * std::size(ROLES));
        const Json* shown = player(index.row());
        for (int column = 0; column < SQUAD_COLUMN_COUNT; ++column) {
            const QString warning = cell_warning(shown, column, index.row());
            for (std::size_t r = 0; r < std::size(ROLES); ++r)
                row[static_cast<std::size_t>(column) * std::size(ROLES) + r] =
                    cell_data(shown, index.row(), column, ROLES[r], warning);
        }
    }
    // The tool tip, at offset 3, of column 2 is found at 2 * 8 + 3 = 19.
    return row[static_cast<std::size_t>(index.column()) * std::size(ROLES) +
               static_cast<std::size_t>(role_at - std::begin(ROLES))];
}

void SquadModel::forget(int first, int last) const {
    // The upper bound also covers a call made before data has sized cells_. Clearing a row is what
    // makes an edit visible: until then data goes on answering from the values it worked out
    // earlier.
    for (int slot = std::max(first, 0); slot <= last && slot < static_cast<int>(cells_.size()); ++slot)
        cells_[static_cast<std::size_t>(slot)].clear();
}

QVariant SquadModel::cell_data(const Json* shown, int slot, int column, int role, const QString& warning) const {
    switch (role) {
        case Qt::DisplayRole: {
            QString text = cell_text(shown, column, slot);
            // A rating shows the value the cartridge stores beside it.
            if (const auto rating = is_rating_column(column) ? rating_of(shown, column) : std::nullopt;
                rating && cartridge_keeps(column_key(column)))
                text = PaneTexts::tr("%1 (%2)").arg(text).arg(knowledge::rating_to_nibble(*rating));
            return text;
        }
        case Qt::EditRole: return cell_text(shown, column, slot);
        case SORT_ROLE: {
            // An invalid value is how SquadSorter knows a slot without a player. The slot column
            // answers even there, so a sort by slot keeps those rows in their numbered places.
            if (!shown && column != SLOT_COLUMN) return {};
            const QString text = cell_text(shown, column, slot);
            bool number = false;
            const double value = text.toDouble(&number);
            // The type matters as much as the value: lessThan compares by number only when both
            // sides are doubles.
            return number ? QVariant(value) : QVariant(text);
        }
        case Qt::ToolTipRole: {
            if (!shown) return PaneTexts::tr("This squad has no player in slot %1.").arg(slot);
            QStringList lines;
            if (!warning.isEmpty()) lines << warning;
            if (is_rating_column(column)) {
                if (!cartridge_keeps(column_key(column))) {
                    lines << PaneTexts::tr("not written to the cartridge");
                } else if (const auto rating = rating_of(shown, column)) {
                    // The user sees the value the rating is stored as, followed by the bounds
                    // nibble_band gives for that value.
                    const int n = knowledge::rating_to_nibble(*rating);
                    const auto [lo, hi] = knowledge::nibble_band(n);
                    lines << PaneTexts::tr("stored as %1   (%2-%3)").arg(n).arg(lo).arg(hi);
                }
            }
            if (column == SLOT_COLUMN) lines << PaneTexts::tr("Slot %1 is %2.").arg(slot).arg(slot_role(slot));
            return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
        }
        case Qt::DecorationRole:
            if (!warning.isEmpty()) {
                // Fetched when the first warning is drawn and shared by the cells after it.
                static const QIcon mark = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
                return mark;
            }
            return {};
        case Qt::BackgroundRole:
            if (const auto rating = is_rating_column(column) ? rating_of(shown, column) : std::nullopt;
                rating && cartridge_keeps(column_key(column))) {
                const Rgba bar = preview::stat_bar_colour(knowledge::rating_to_nibble(*rating));
                return QColor(bar.r, bar.g, bar.b);
            }
            return {};
        case Qt::ForegroundRole: {
            const QPalette palette = QApplication::palette();
            // The same condition and the same colour as the background role, so the text colour is
            // chosen against the ground it is drawn on. A change to one of the two cases belongs
            // in the other as well.
            if (const auto rating = is_rating_column(column) ? rating_of(shown, column) : std::nullopt;
                rating && cartridge_keeps(column_key(column))) {
                const Rgba bar = preview::stat_bar_colour(knowledge::rating_to_nibble(*rating));
                return legible(QColor(Qt::black), QColor(bar.r, bar.g, bar.b));
            }
            // Tested before the missing player below, yet a slot without a player does not stop
            // here: its text is empty, so it has no undrawable characters and goes on to the
            // placeholder colour.
            if (column == NAME_COLUMN && !undrawable_characters(cell_text(shown, column, slot)).isEmpty())
                return legible(QColor(0xb0, 0x20, 0x20), palette.color(QPalette::Base));
            if (!shown || column == SLOT_COLUMN) return legible(palette.color(QPalette::PlaceholderText), palette);
            return {};
        }
        case Qt::TextAlignmentRole:
            // Names and positions read from the left; numbers stand on the right so that their
            // digits line up.
            return column == NAME_COLUMN || column_key(column) == "position"
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default: return {};
    }
}

QVariant SquadModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) {
            QString title = column_title(section);
            // The asterisk marks a rating that is not written to the cartridge, which the cells'
            // tool tips spell out.
            if (is_rating_column(section) && !cartridge_keeps(column_key(section))) title = PaneTexts::tr("%1 *").arg(title);
            return title;
        }
        if (role == Qt::ToolTipRole)
            return PaneTexts::tr("%1. Click to sort this view by it: sorting changes only the view, the slot decides "
                                 "who plays.")
                .arg(column_title(section));
        return {};
    }
    // The proxy passes on the source row as the section, so in a sorted view the row header still
    // gives the slot and not the position on screen.
    if (role == Qt::DisplayRole) return QString::number(section);
    if (role == Qt::ToolTipRole) return PaneTexts::tr("Slot %1 is %2.").arg(section).arg(slot_role(section));
    return {};
}

Qt::ItemFlags SquadModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Worked out at each call and not cached with the cell's values, as the session can be
    // suspended without any cell changing. A slot without a player offers no editor, and plan
    // would refuse a text for it too.
    if (index.column() != SLOT_COLUMN && player(index.row()) && !session_.suspended()) flags |= Qt::ItemIsEditable;
    return flags;
}

bool SquadModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // A single write takes the same way as typed and pasted blocks, so the same refusals apply; a
    // refused text leaves the pack untouched.
    const Plan planned = plan({{index.row(), index.column(), value.toString()}});
    if (!planned.refused.empty()) return false;
    apply(planned.stores);
    return true;
}

// Judges the writes without changing the pack, so that a caller can show the refusals and ask
// before anything is stored. Each write ends as a refusal, as a store, as a new value for an
// earlier store, or as nothing when it repeats the slot's own number. The number of stores can
// therefore be smaller than the number of writes.
SquadModel::Plan SquadModel::plan(const std::vector<Write>& writes) const {
    Plan planned;
    std::set<std::pair<int, int>> seen;
    for (const Write& write : writes) {
        // paste_text counts on this test: it sends slot -1 or column SQUAD_COLUMN_COUNT for a
        // place that does not exist and expects to find it among the refusals.
        if (write.slot < 0 || write.slot >= knowledge::SQUAD_SLOTS || write.column < 0 ||
            write.column >= SQUAD_COLUMN_COUNT) {
            planned.refused.push_back({write.slot, write.column, write.text, PaneTexts::tr("beyond the squad")});
            continue;
        }
        const Json* shown = player(write.slot);
        if (!shown) {
            planned.refused.push_back({write.slot, write.column, write.text,
                                       PaneTexts::tr("this squad has no player in slot %1").arg(write.slot)});
            continue;
        }
        CellJudgement judged = judge_cell(write.column, write.slot, write.text);
        if (!judged.refusal.isEmpty()) {
            planned.refused.push_back({write.slot, write.column, write.text, judged.refusal});
            continue;
        }
        if (!judged.value) continue;  // a slot typed as it is
        // insert reports false when the cell already has a store. Two writes to the same cell, 40
        // and then 60, leave one store of 60, so the cell is set once within the step.
        if (!seen.insert({write.slot, write.column}).second) {
            // The last text for a cell stands.
            for (Store& store : planned.stores)
                if (store.slot == write.slot && store.column == write.column) store.value = *judged.value;
            continue;
        }
        planned.stores.push_back({write.slot, write.column, std::move(*judged.value)});
    }
    return planned;
}

// Writes stores that are already judged and refreshes the rows they touch. It does not check
// values again, so they should come from plan or from cell_default. The answer tells whether the
// pack changed; an empty list or a suspended session gives false.
bool SquadModel::apply(const std::vector<Store>& stores, const QString& step) {
    if (stores.empty() || session_.suspended()) return false;
    const auto at = [this](const Store& store) {
        // column_key returns a view, so the path is given a string of its own.
        return JsonPath{"teams", static_cast<int>(team_), "players", store.slot, std::string(column_key(store.column))};
    };
    bool changed = false;
    // One store with an empty step name is an ordinary edit, named after the player and the
    // column. The callers in SquadTable pass an empty name for a single store to get exactly this.
    if (stores.size() == 1 && step.isEmpty()) {
        const Store& store = stores.front();
        const JsonPath item{"teams", static_cast<int>(team_), "players", store.slot};
        changed = session_.set(at(store), store.value, edit_step_name(session_.pack(), item, column_title(store.column)));
    } else {
        // One step: the changes go to the history directly and are shown once, at its end.
        session_.begin_step(step);
        // set stands to the left of ||, so it runs for each store. With changed first, the short
        // circuit would skip the stores after the first one that changed something.
        for (const Store& store : stores) changed = session_.document().set(at(store), store.value) || changed;
        // Closes the step opened above. Nothing may return between the two calls, or the step
        // would stay open.
        session_.end_step();
    }
    // Starts as an inverted span that the first store sets right. Stores in slots 4 and 9 give 4
    // to 9; the rows between are worked out again as well, which costs time but changes nothing.
    int first = knowledge::SQUAD_SLOTS, last = -1;
    for (const Store& store : stores) {
        first = std::min(first, store.slot);
        last = std::max(last, store.slot);
    }
    // Must come before the signal: whoever answers dataChanged reads data again and would
    // otherwise get the old cached values.
    forget(first, last);
    if (last >= 0) emit dataChanged(index(first, 0), index(last, SQUAD_COLUMN_COUNT - 1));
    return changed;
}

QString SquadModel::refusal_text(const Refusal& refusal) {
    // The title and the reason go in with one call, so a "%3" typed by the user and quoted in the
    // reason is not taken for a placeholder.
    return PaneTexts::tr("Slot %1, %2: %3").arg(refusal.slot).arg(column_title(refusal.column), refusal.reason);
}

// ---- the view ----

SquadTable::SquadTable(PaneHost& host, std::size_t team, QWidget* parent)
    : QTableView(parent), host_(host), model_(new SquadModel(host.session(), team, this)),
      sorter_(new SquadSorter(this)) {
    setObjectName(QStringLiteral("squad_table"));
    setAccessibleName(PaneTexts::tr("Squad"));
    setAccessibleDescription(PaneTexts::tr("One row per squad slot; the slot decides who plays."));
    sorter_->setSourceModel(model_);
    sorter_->setSortRole(SquadModel::SORT_ROLE);
    // Rows stay where they are while their cells change; sorting again re-sorts.
    sorter_->setDynamicSortFilter(false);
    // This call creates the selection model, so whatever uses selectionModel(), such as restore
    // and the connections at the end, has to come after it.
    setModel(sorter_);
    setItemDelegate(new SquadDelegate(this));
    // A double click is left out of the triggers because it opens the player; typing or the
    // platform's edit key starts an editor.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(true);
    setWordWrap(false);
    setCornerButtonEnabled(true);
    make_selection_legible(this);
    // Columns as wide as their title or their widest value, worked out from
    // the font rather than by measuring every cell.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const QFontMetrics metrics(font());
    const QFontMetrics header_metrics(horizontalHeader()->font());
    // Room for the warning mark with 8 pixels of space, reserved in each column so that a mark
    // appearing later does not push the text out.
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize) + 8;
    for (int column = 0; column < SQUAD_COLUMN_COUNT; ++column) {
        // Sample texts stand in for the widest values. The one for ratings has the form the
        // display role gives them, a value with its stored one in brackets.
        const QString widest = column == NAME_COLUMN ? QStringLiteral("Wkmwbhdq")
                               : is_rating_column(column) ? QStringLiteral("00 (0)")
                                                          : QStringLiteral("000");
        const int title = header_metrics.horizontalAdvance(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                          style()->pixelMetric(QStyle::PM_HeaderMarkSize) + 24;
        // With a title 60 wide, a sample 45 wide and a 16 pixel icon, the column gets the larger
        // of 60 and 45 + 24 + 12, which is 81.
        horizontalHeader()->resizeSection(column, std::max(title, metrics.horizontalAdvance(widest) + icon + 12));
    }
    horizontalHeader()->setHighlightSections(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // icon - 8 is the bare icon again, so a row fits the taller of text and mark: a font 15 high
    // and an icon of 16 give 24.
    verticalHeader()->setDefaultSectionSize(std::max(metrics.height(), icon - 8) + 8);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Every row is on show: the pane scrolls, the table only sideways.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The keys this table acts on itself (Copy, Paste, Delete) are not the window's commands here.
    setProperty(OWN_EDIT_KEYS_PROPERTY, true);
    const int rows = verticalHeader()->defaultSectionSize() * knowledge::SQUAD_SLOTS;
    // The height has to hold all rows, as there is no vertical scroll bar to reach the others. The
    // sideways bar is counted even while hidden, so that it does not cover the last slot when it
    // appears.
    setFixedHeight(rows + horizontalHeader()->sizeHint().height() + horizontalScrollBar()->sizeHint().height() +
                   2 * frameWidth() + 2);
    connect(this, &QAbstractItemView::doubleClicked, this, &SquadTable::open_player);

    // The place kept for this team, on the widget that holds the pane.
    const std::string iid = pack::ItemId::for_team(team).text();
    // When the host's editor has no parent widget, the table is its own keeper, and the place then
    // ends with the table.
    QObject* keeper = host.editor() && host.editor()->parentWidget() ? static_cast<QObject*>(host.editor()->parentWidget())
                                                                     : static_cast<QObject*>(this);
    const QString place_name = QStringLiteral("kavra_squad_table_place");
    place_ = dynamic_cast<SquadTablePlace*>(keeper->findChild<QObject*>(place_name, Qt::FindDirectChildrenOnly));
    if (!place_) {
        place_ = new SquadTablePlace(keeper);
        place_->setObjectName(place_name);
    }
    if (place_->iid != iid) {
        // Assigns the plain base only, so the object keeps its name and its parent and will be
        // found again.
        static_cast<SquadPlaceState&>(*place_) = {};  // another team: from the start
        place_->iid = iid;
    }
    // Comes before the connections below, so that putting the place back does not record it half
    // restored. currentChanged is a virtual method and needs no connection, which is why restore
    // sets restoring_ as well.
    restore();
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] { remember(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { remember(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { remember(); });
}

void SquadTable::remember() {
    // Changes made while the table is hidden or being restored are not the user's, and recording
    // them would overwrite the place that is to be kept.
    if (restoring_ || !isVisible()) return;
    place_->sort_column = horizontalHeader()->sortIndicatorSection();
    place_->sort_order = horizontalHeader()->sortIndicatorOrder();
    // View rows change with the sorting, so the current cell and the selected ones are stored as
    // source cells.
    const QModelIndex current = sorter_->mapToSource(currentIndex());
    place_->current = current.isValid() ? QPoint(current.row(), current.column()) : QPoint(-1, -1);
    place_->cells.clear();
    for (const QModelIndex& cell : selectionModel()->selectedIndexes()) {
        const QModelIndex source = sorter_->mapToSource(cell);
        place_->cells.emplace_back(source.row(), source.column());
    }
    place_->scrolled = horizontalScrollBar()->value();
}

void SquadTable::restore() {
    restoring_ = true;
    // Sorting comes first, so that the cells mapped below land on their final view rows.
    sortByColumn(place_->sort_column, place_->sort_order);
    QItemSelection chosen;
    for (const auto& [slot, column] : place_->cells) {
        const QModelIndex cell = sorter_->mapFromSource(model_->index(slot, column));
        chosen.select(cell, cell);
    }
    // NoUpdate moves the current cell without selecting it; the select call that follows then
    // makes the selection exactly the kept cells, whether or not the current one is among them.
    if (place_->current.x() >= 0)
        selectionModel()->setCurrentIndex(
            sorter_->mapFromSource(model_->index(place_->current.x(), place_->current.y())), QItemSelectionModel::NoUpdate);
    selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    restoring_ = false;
    // Runs from the event loop because restore is called in the constructor, before the table has
    // been put in its layout. With this as the context, the call is dropped if the table is gone
    // by then.
    if (place_->focused) QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void SquadTable::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // Only the first showing restores the position; a table hidden and shown again keeps the one
    // its scroll bar has.
    if (scroll_restored_) return;
    scroll_restored_ = true;
    // The scroll range is known once the table is laid out.
    const int scrolled = place_->scrolled;
    // The value was copied beforehand because the bar may move during layout, and remember would
    // then write over the kept position before this runs.
    QTimer::singleShot(0, this, [this, scrolled] {
        // Keeps remember out while the bar is set: a bar with a shorter range would take a smaller
        // value, and that would replace the kept one.
        restoring_ = true;
        horizontalScrollBar()->setValue(scrolled);
        restoring_ = false;
    });
}

void SquadTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (isVisible()) place_->focused = true;
}

// Forgets the focus only when the user really goes elsewhere in the window. Switching windows,
// opening a menu or handing the focus to a cell's editor does not count as leaving the table.
void SquadTable::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // A table that goes with its pane keeps the focus for the one built again.
    if (isVisible() && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
        !(QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())))
        place_->focused = false;
}

bool SquadTable::event(QEvent* event) {
    // The window's Copy, Paste and Delete commands do not take these keys from the table.
    if (event->type() == QEvent::ShortcutOverride && state() != QAbstractItemView::EditingState) {
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->matches(QKeySequence::Copy) || press->matches(QKeySequence::Paste) ||
            press->key() == Qt::Key_Delete || press->key() == Qt::Key_Backspace) {
            // An accepted override is delivered as an ordinary key press, so it reaches
            // keyPressEvent instead of setting off the window's shortcut. While an editor is open
            // the keys are left to it.
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void SquadTable::keyPressEvent(QKeyEvent* event) {
    // Tab moves between cells, as in a spreadsheet; Ctrl+Tab and
    // Ctrl+Shift+Tab leave the table for the pane's next or previous field.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        // Going backwards may arrive as Backtab or as Tab with Shift held, so either form is taken
        // for it.
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        // QWidget's version is named outright because an item view's own turns the move into a Tab
        // press, which would step to the next cell and not leave the table.
        QWidget::focusNextPrevChild(forward);
        return;
    }
    // With an editor open, Copy, Paste and Delete below would act on cells and not on the text
    // being typed.
    if (state() == QAbstractItemView::EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy_selection();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste_text(QApplication::clipboard()->text());
        return;
    }
    switch (event->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace: clear_selection(); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter together with Ctrl, Shift or Alt is left to the base class. The keypad flag is
            // masked out, since the Enter key of the keypad carries it.
            if (event->modifiers() & ~Qt::KeypadModifier) break;
            // The slot column cannot be edited, so Enter is free there to open the player; in the
            // other columns it steps down a row.
            if (currentIndex().column() == SLOT_COLUMN)
                open_player(currentIndex());
            else
                move_current(1, 0);
            return;
        default: break;
    }
    QTableView::keyPressEvent(event);
}

void SquadTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab and Enter move on without opening the next cell's editor.
    const int rows = hint == QAbstractItemDelegate::SubmitModelCache ? 1 : 0;
    const int columns = hint == QAbstractItemDelegate::EditNextItem ? 1 : hint == QAbstractItemDelegate::EditPreviousItem ? -1 : 0;
    // With several cells selected the text went to all of them, and move_current would replace
    // that selection with one cell. So the current cell stays and the selection is ready for
    // another value.
    const bool several = selectionModel()->selectedIndexes().size() > 1;
    // NoHint keeps the base class from opening the neighbouring cell's editor, which it does by
    // itself for the next and previous hints.
    QTableView::closeEditor(editor, rows || columns ? QAbstractItemDelegate::NoHint : hint);
    if ((rows || columns) && !several) move_current(rows, columns);
}

void SquadTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The current cell can move while the selection stays the same, and the connection to
    // selectionChanged would miss that.
    remember();
    // Only a move on a visible table scrolls the pane; restoring the kept cell must not make the
    // pane jump to the table.
    if (current.isValid() && isVisible() && !restoring_) scroll_pane_to(current);
}

void SquadTable::scroll_pane_to(const QModelIndex& index) {
    QScrollArea* area = enclosing_area(this);
    if (!area || !area->widget()) return;
    const QRect cell = visualRect(index);
    // visualRect answers in the viewport's coordinates, while the scroll area needs those of the
    // widget it scrolls.
    const QPoint centre = viewport()->mapTo(area->widget(), cell.center());
    // The margins are measured from the cell's centre: for a cell of 80 by 24 they keep 48 pixels
    // to either side and 32 above and below in view, so the whole cell shows with some
    // surroundings.
    area->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 8, cell.height() + 8);
}

void SquadTable::move_current(int rows, int columns) {
    const QModelIndex at = currentIndex();
    if (!at.isValid()) return;
    // The clamp stops at the edges and does not wrap: Enter on the last row stays there, and so
    // does Tab in the last column.
    const int row = std::clamp(at.row() + rows, 0, sorter_->rowCount() - 1);
    const int column = std::clamp(at.column() + columns, 0, sorter_->columnCount() - 1);
    // Rows are counted in the view, so Enter goes to the player shown below, whatever slot that
    // is.
    selectionModel()->setCurrentIndex(sorter_->index(row, column), QItemSelectionModel::ClearAndSelect);
}

// Gives the cells an action applies to, or the current cell when none is selected. They are sorted
// while still view indexes and mapped afterwards, so the result holds source cells in the order
// seen on screen. Callers can use row() as the slot directly.
QModelIndexList SquadTable::chosen_cells() const {
    QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid()) cells << currentIndex();
    std::sort(cells.begin(), cells.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    QModelIndexList source;
    for (const QModelIndex& cell : cells) source << sorter_->mapToSource(cell);
    return source;
}

// Brings a plan to its end. With no refusals it is applied at once; when nothing can be stored an
// error lists the reasons; in the mixed case the user decides. The result is true only when the
// pack changed.
bool SquadTable::run_plan(const SquadModel::Plan& plan, const QString& step) {
    if (!plan.refused.empty()) {
        QStringList lines;
        for (const SquadModel::Refusal& refusal : plan.refused) lines << SquadModel::refusal_text(refusal);
        const QString listed = lines.join(QLatin1Char('\n'));
        if (plan.stores.empty()) {
            host_.dialogs().error(window(), PaneTexts::tr("No cell could take what was given:\n\n%1").arg(listed));
            return false;
        }
        const QString question =
            PaneTexts::tr("%n cell(s) cannot take what was given:\n\n%1\n\nSet the other cells?", "",
                          static_cast<int>(plan.refused.size()))
                .arg(listed);
        // Declining drops the whole plan, including the cells that could have been set. Nothing
        // has been stored up to this point.
        if (!host_.dialogs().ask_yes_no(window(), question)) return false;
    }
    // A single store goes without the step name, so that apply names it like an ordinary edit of
    // that cell.
    return model_->apply(plan.stores, plan.stores.size() == 1 ? QString() : step);
}

void SquadTable::set_selected(const QString& text, const QModelIndex& typed_at) {
    const QModelIndex typed = sorter_->mapToSource(typed_at);
    QModelIndexList cells = chosen_cells();
    // An edited cell outside the selection takes the text alone, and the selected cells stay as
    // they are.
    if (!cells.contains(typed)) cells = {typed};
    std::vector<SquadModel::Write> writes;
    // With just one distinct column each cell belongs to a different player, so the step can be
    // worded in players; otherwise it speaks of cells.
    std::set<int> columns;
    for (const QModelIndex& cell : cells) {
        if (cell.column() == SLOT_COLUMN) continue;  // the slots of a selection stay as they are
        writes.push_back({cell.row(), cell.column(), text});
        columns.insert(cell.column());
    }
    if (writes.empty()) return;
    const SquadModel::Plan plan = model_->plan(writes);
    // One refused cell is reported in the status line, which does not interrupt typing; run_plan
    // would open a dialog for it.
    if (writes.size() == 1 && !plan.refused.empty()) {
        host_.set_status(SquadModel::refusal_text(plan.refused.front()));
        return;
    }
    const int count = static_cast<int>(writes.size());
    const QString step =
        columns.size() == 1
            ? PaneTexts::tr("Set %1 of %n players of %2", "", count).arg(column_title(*columns.begin()).toLower(), model_->team_place())
            : PaneTexts::tr("Set %n cells of the squad of %1", "", count).arg(model_->team_place());
    run_plan(plan, step);
}

void SquadTable::clear_selection() {
    // Goes straight to apply without a plan, because the defaults are finished values and not
    // texts to be judged. That leaves the checks of plan to be made here: the slot column and the
    // slots without a player are passed over. The default is asked for by slot, as a new player
    // may differ from slot to slot.
    std::vector<SquadModel::Store> stores;
    for (const QModelIndex& cell : chosen_cells())
        if (cell.column() != SLOT_COLUMN && model_->player(cell.row()))
            stores.push_back({cell.row(), cell.column(), cell_default(cell.column(), cell.row())});
    model_->apply(stores, stores.size() == 1 ? QString()
                                             : PaneTexts::tr("Clear %n cells of the squad of %1", "",
                                                             static_cast<int>(stores.size()))
                                                   .arg(model_->team_place()));
}

QString SquadTable::selection_text() const {
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty()) return {};
    // The bounds start inverted and close around the selection: cells at row 2, column 3 and row
    // 5, column 1 give rows 2 to 5 and columns 1 to 3.
    int top = sorter_->rowCount(), bottom = -1, left = SQUAD_COLUMN_COUNT, right = -1;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    std::string out;
    // Whole columns are copied with a header, which paste_text uses to match them by name. The
    // header holds the member keys and not the titles, so it does not depend on the language.
    bool whole_columns = true;
    for (int column = left; column <= right; ++column)
        if (!selectionModel()->isColumnSelected(column, {})) whole_columns = false;
    if (whole_columns) {
        std::vector<std::string> header;
        for (int column = left; column <= right; ++column) header.emplace_back(column_key(column));
        squad::append_csv_record(out, header, '\t');
    }
    for (int row = top; row <= bottom; ++row) {
        std::vector<std::string> fields;
        for (int column = left; column <= right; ++column) {
            const QModelIndex cell = sorter_->index(row, column);
            // A cell inside the rectangle but not selected becomes an empty field. That keeps the
            // columns aligned, and paste_text leaves the target of an empty field unchanged. The
            // edit role gives the value without the bracketed stored one.
            fields.push_back(selectionModel()->isSelected(cell)
                                 ? sorter_->mapToSource(cell).data(Qt::EditRole).toString().toStdString()
                                 : std::string());
        }
        squad::append_csv_record(out, fields, '\t');
    }
    return QString::fromStdString(out);
}

void SquadTable::copy_selection() {
    const QString text = selection_text();
    // With nothing selected the clipboard keeps what it had.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

bool SquadTable::paste_text(const QString& text) {
    const std::string bytes = text.toStdString();
    // Only the first line decides on the separator: a tab in it means a block from a spreadsheet,
    // otherwise read_csv uses its default. A text without a line break is taken whole.
    const std::string_view first_line = std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
    const squad::CsvTable table =
        first_line.find('\t') != std::string_view::npos ? squad::read_csv(bytes, '\t') : squad::read_csv(bytes);
    // One problem turns the whole text away, so a table that was read only in part is not written.
    if (!table.problems.empty() || table.records.empty()) {
        QStringList lines;
        for (const squad::CsvProblem& problem : table.problems)
            lines << PaneTexts::tr("line %1, column %2: %3")
                         .arg(problem.place.line)
                         .arg(problem.place.column)
                         .arg(QString::fromStdString(problem.message));
        if (lines.isEmpty()) return false;  // nothing to paste
        host_.dialogs().error(window(), PaneTexts::tr("This is no table to paste:\n\n%1").arg(lines.join('\n')));
        return false;
    }
    const auto field = [](const squad::CsvField& f) { return QString::fromStdString(f.text); };
    // A first row that names columns maps the others by name.
    std::vector<int> named;
    // Stays true while each filled field of the first row names a column: "name, speed" is a
    // header, "name, 85" is data. any rules out a row of nothing but empty fields, which would
    // otherwise pass.
    bool header = true;
    bool any = false;
    for (const squad::CsvField& f : table.records.front().fields) {
        if (f.text.empty()) {
            // Keeps named in step with the fields, so that the same index can be used for both.
            named.push_back(-1);
            continue;
        }
        const std::optional<int> column = column_named(field(f));
        if (!column) header = false;
        named.push_back(column.value_or(-1));
        any = true;
    }
    header = header && any;

    // Where the block goes: the top-left selected cell, in view order.
    QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty() && currentIndex().isValid()) selected << currentIndex();
    int top = 0, left = 0;
    // The smallest row and the smallest column are found separately: cells at row 2, column 5 and
    // row 4, column 1 place the block at row 2, column 1, which need not be selected itself. With
    // no selection and no current cell the block starts at the first row and column.
    if (!selected.isEmpty()) {
        top = sorter_->rowCount();
        left = SQUAD_COLUMN_COUNT;
        for (const QModelIndex& cell : selected) {
            top = std::min(top, cell.row());
            left = std::min(left, cell.column());
        }
    }
    // Pasted lines follow the rows as shown, so under another sort order they go to the slots seen
    // below one another. A line past the last row gets a number beyond the squad, and plan lists
    // it as refused.
    const auto slot_of_view_row = [this](int row) {
        return row < sorter_->rowCount() ? sorter_->mapToSource(sorter_->index(row, 0)).row() : knowledge::SQUAD_SLOTS + row;
    };
    std::vector<SquadModel::Write> writes;
    const std::size_t first = header ? 1 : 0;
    // One field that names a column counts as a header and not as a value to spread.
    const bool single = !header && table.records.size() == 1 && table.records.front().fields.size() == 1;
    if (single && selected.size() > 1) {
        // One value for every selected cell.
        for (const QModelIndex& cell : chosen_cells())
            if (cell.column() != SLOT_COLUMN) writes.push_back({cell.row(), cell.column(), field(table.records.front().fields.front())});
    } else {
        // When the header names the slot column, each line goes to the slot it gives, and the
        // selected row no longer matters.
        const auto slot_column = std::find(named.begin(), named.end(), SLOT_COLUMN);
        for (std::size_t r = first; r < table.records.size(); ++r) {
            const auto& fields = table.records[r].fields;
            int slot = slot_of_view_row(top + static_cast<int>(r - first));
            if (header && slot_column != named.end()) {
                const auto i = static_cast<std::size_t>(slot_column - named.begin());
                // The wide range keeps a number past the squad's end, such as 500, from being
                // clamped to a real slot. A missing or unreadable number becomes -1, and plan
                // refuses that as well.
                const std::optional<int> given = i < fields.size() ? read_whole(field(fields[i]), -1, 1000) : std::nullopt;
                slot = given.value_or(-1);
            }
            for (std::size_t c = 0; c < fields.size(); ++c) {
                if (fields[c].text.empty()) continue;  // an empty cell leaves its value
                // Without a header the fields run on from the left edge: with left at 6, the third
                // field goes to column 8. Fields that run past the last column are refused by
                // plan.
                int column = static_cast<int>(c) + left;
                if (header) {
                    // A field beyond the header's last one, or under an empty header field, has no
                    // column; it is sent on as a refusal so that the user hears of it.
                    column = c < named.size() ? named[c] : -1;
                    // The slot was read above to find the row; it is not a value to write.
                    if (column == SLOT_COLUMN) continue;
                    if (column < 0) column = SQUAD_COLUMN_COUNT;  // refused as beyond the columns
                }
                writes.push_back({slot, column, field(fields[c])});
            }
        }
    }
    const SquadModel::Plan plan = model_->plan(writes);
    // Counts the stores and not the writes, so the step's name tells how many cells are set once
    // the refused ones are left out.
    return run_plan(plan, PaneTexts::tr("Paste %n cells into the squad of %1", "", static_cast<int>(plan.stores.size()))
                              .arg(model_->team_place()));
}

void SquadTable::open_player(const QModelIndex& index) {
    // Both the double click and the Enter key hand over a view index, whose row is the slot only
    // while the view is sorted by slot.
    const QModelIndex source = sorter_->mapToSource(index);
    if (!source.isValid() || !model_->player(source.row())) return;
    host_.show_item(pack::ItemId::for_player(model_->team(), static_cast<std::size_t>(source.row())).text());
}

// Takes two rows of the pane, row for the separator and row + 1 for the box, so a caller goes on
// at row + 2. The table is a child of the box and is deleted with it, so the returned pointer is
// valid only as long as the box exists.
SquadTable* add_squad_table(PaneHost& host, QWidget* pane, int row, std::size_t team) {
    separator(pane, row);
    QWidget* holder = box(pane, row + 1);
    section_title(holder, 0, PaneTexts::tr("Squad"), 4);
    muted_text(holder, 1,
               PaneTexts::tr("One row per squad slot; the slot decides who plays, so sorting changes only this view. "
                             "Type to replace a cell, F2 to edit it, Enter or Tab to move on, Delete to clear it to a "
                             "new player's value; several cells take one value at once. Ctrl+C and Ctrl+V copy and "
                             "paste with spreadsheets; double-click a row to open its player; Ctrl+Tab leaves the table."),
               0, 4);
    auto* table = new SquadTable(host, team, holder);
    grid(holder)->addWidget(table, 2, 0, 1, 4);
    return table;
}

}  // namespace kavra::app
