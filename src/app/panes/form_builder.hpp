// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form helpers every pane builds its rows with. Each bound field writes
// straight into its target object in the open pack and reports the change;
// while the history itself writes the pack (the session is suspended) the
// fields store nothing.
#include "base/json.hpp"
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
    // `changed` is told of every change a field stored, with the field that
    // made it as the change's group (or no group) and the value it stored
    // (so the history keeps just that part).
    FormBuilder(const DocumentSession& session, std::function<void(pack::Document::Group, const Json*)> changed);

    void head(QWidget* parent, const QString& text, const QString& sub = {});
    EntryRow bind_entry(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                        int width = 34, std::optional<int> limit = std::nullopt, const QString& note = {},
                        std::function<void()> on_change = {});
    WholeSpinBox* bind_int(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
                           int lo, int hi, const QString& note = {}, std::function<void()> on_change = {},
                           int width = 8);
    QComboBox* bind_combo(QWidget* parent, int row, const QString& label, Json& target, const std::string& key,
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

    const DocumentSession& session_;
    std::function<void(pack::Document::Group, const Json*)> changed_;
};

}  // namespace kavra::app
