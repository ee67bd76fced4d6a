// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/named_combo_box.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace kavra::app {

namespace {

class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(NamedComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        // Qt reports the objects connected to this signal as controlled by the box.
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }
    // The cast holds because the constructor accepts nothing but a NamedComboBox.
    NamedComboBox* combo() const { return static_cast<NamedComboBox*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: {
                // Without an accessible name the shown text serves as the name as well as the
                // value.
                const QString name = combo()->accessibleName();
                return name.isEmpty() ? combo()->shown_text() : name;
            }
            case QAccessible::Value: return combo()->shown_text();
            default: return QAccessibleWidget::text(kind);
        }
    }
    // The list of choices, as Qt's own combo box shows it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    // Comparing addresses works because Qt caches the interface it makes for an object, so
    // child(0) gives the same pointer each time.
    int indexOfChild(const QAccessibleInterface* child_interface) const override {
        return child_interface && child_interface == child(0) ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = 1;
        // Read from the view at each query, so no flag has to be kept in step with the popup.
        s.expanded = combo()->view()->isVisible() ? 1 : 0;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        // QComboBox itself opens its list on Alt+Down; this only reports the key and binds
        // nothing.
        if (name == showMenuAction() || name == pressAction()) return {QStringLiteral("Alt+Down")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

// Qt tries an object's class name first and then those of its base classes. Returning nullptr for
// other names lets it go on to other factories, so plain combo boxes keep Qt's own interface.
QAccessibleInterface* named_combo_accessible(const QString& key, QObject* object) {
    if (key != QLatin1String(NamedComboBox::staticMetaObject.className())) return nullptr;
    auto* combo = qobject_cast<NamedComboBox*>(object);
    return combo ? new NamedComboAccessible(combo) : nullptr;
}

}  // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
    // The static's initializer runs once, at the first box built, so the factory is installed a
    // single time however many boxes follow.
    static const bool installed = [] {
        QAccessible::installFactory(named_combo_accessible);
        return true;
    }();
    (void)installed;
}

// With no choice the index is -1 and currentText() is empty, hence the placeholder.
QString NamedComboBox::shown_text() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }

}  // namespace kavra::app
