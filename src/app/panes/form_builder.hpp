// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form helpers every pane builds its rows with. Each bound field names
// its place in the pack (the item's path and the member) and changes the
// pack through the session, as a step named after the item and the field's
// label; while the history itself writes the pack (the session is
// suspended) the fields store nothing.
#include "base/json.hpp"
#include "base/report.hpp"
#include "pack/history.hpp"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QGridLayout;
class QImage;
class QLabel;
class QLineEdit;
class QWidget;

namespace kavra::app {

class DocumentSession;
class WholeSpinBox;

struct EntryRow {
    QLineEdit* field;
    QLabel* note;
};

class FormBuilder {
public:
    explicit FormBuilder(DocumentSession& session);

    void head(QWidget* parent, const QString& text, const QString& sub = {});
    EntryRow bind_entry(QWidget* parent, int row, const QString& label, const JsonPath& target, const std::string& key,
                        int width = 34, std::optional<int> limit = std::nullopt, const QString& note = {},
                        std::function<void()> on_change = {});
    WholeSpinBox* bind_int(QWidget* parent, int row, const QString& label, const JsonPath& target, const std::string& key,
                           int lo, int hi, const QString& note = {}, std::function<void()> on_change = {},
                           int width = 8);
    QComboBox* bind_combo(QWidget* parent, int row, const QString& label, const JsonPath& target, const std::string& key,
                          const QStringList& values, const QString& note = {}, std::function<void()> on_change = {},
                          int width = 24);
    struct Placement {
        int row = 0;
        int column = 0;
        int row_span = 1;
        int column_span = 1;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    };
    // A label showing `image` (the label keeps its own copy).
    QLabel* picture(QWidget* parent, const QImage& image, const Placement& placement);

private:
    QLabel* row_label(QWidget* parent, int row, const QString& text);
    QLabel* muted_note(QWidget* parent, int row, const QString& note);

    // Stores `value` at member `key` of the item at `target`, as a step.
    bool store(const JsonPath& target, const std::string& key, Json value, const QString& label,
               pack::Document::Group group);

    DocumentSession& session_;
};

// Where an item of the pack is, in the words of the tree's labels: "Pack",
// "Ulmstad (added)", "Ulmstad (added) › 9 Roberts MF sub", a stadium's label.
QString step_place(const Json& pack, const JsonPath& item);
// The name of a step that edits `what` of the item at `item`:
// "Edit Ulmstad (added) › 9 Roberts MF sub › Speed".
QString edit_step_name(const Json& pack, const JsonPath& item, const QString& what);

}  // namespace kavra::app
