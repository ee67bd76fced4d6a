// SPDX-License-Identifier: GPL-3.0-or-later
#include "stadium/stadium_canvas.hpp"

#include "stadium/stadium_workspace.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace kavra::app {
namespace {

// Paints the pitch with its camera window and drag handles, hands mouse and key input to the
// StadiumWorkspace, and presents the handles to assistive technology as sliders. The canvas keeps
// no geometry of its own: scale, origin, scene and handle positions are read from the workspace at
// each paint, and edits go back to it. A factory gives the canvas a CanvasAccessible, which makes
// one HandleAccessible for each of HANDLE_FIELDS when asked. Those sliders change the pitch
// through the workspace as well, so the keys, the mouse and a screen reader act on the same state.
const QColor LINE{0xe9, 0xf5, 0xea};
const QColor GRASS{0x23, 0x73, 0x43};
const QColor CAMERA{0x64, 0xc8, 0xff};
const QColor HANDLE{0xff, 0xd1, 0x66};
const QColor BACKGROUND{0x15, 0x33, 0x26};
const QColor RANGE_BOX{0x0b, 0x1d, 0x15, 0xe0};
constexpr int GRID = 32;  // one arrow key press, in engine units
constexpr int HANDLE_REACH = 14;  // how near a press must be to take a handle

// The order is relied on: the position here is the child index of the handle, and keyPressEvent
// uses 0 for the length and 1 for the width. The texts are also the field names passed to the
// workspace.
const std::array<const char*, 2> HANDLE_FIELDS = {"length_units", "width_units"};

// One drag handle of the canvas, as a slider over its field's value.
class HandleAccessible : public QAccessibleInterface,
                         public QAccessibleValueInterface,
                         public QAccessibleActionInterface {
public:
    HandleAccessible(StadiumCanvas* canvas, std::string field) : canvas_(canvas), field_(std::move(field)) {}

    bool isValid() const override { return !canvas_.isNull(); }
    // A handle is only a painted dot with no QObject behind it. Qt therefore cannot find its
    // interface through an object, and CanvasAccessible has to register it and keep its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        const bool length = is_length();
        switch (kind) {
            case QAccessible::Name:
                return length ? StadiumCanvas::tr("Length handle") : StadiumCanvas::tr("Width handle");
            case QAccessible::Value: return QString::number(value());
            case QAccessible::Description:
                return length ? StadiumCanvas::tr("The right goal line. Left and Right change the length by 32 units.")
                              : StadiumCanvas::tr("The lower touchline. Up and Down change the width by 32 units.");
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!canvas_) return {};
        const auto found = canvas_->workspace().handles().find(field_);
        if (found == canvas_->workspace().handles().end()) return {};
        // Handle positions are in canvas coordinates, while an accessible rectangle is in screen
        // coordinates.
        const QPoint centre = canvas_->mapToGlobal(QPoint(qRound(found->second.first), qRound(found->second.second)));
        // The reach on both sides plus the centre pixel: 2 * 14 + 1 = 29 pixels square, larger
        // than the painted dot with its radius of 5.
        return {centre.x() - HANDLE_REACH, centre.y() - HANDLE_REACH, 2 * HANDLE_REACH + 1, 2 * HANDLE_REACH + 1};
    }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!canvas_) return state;
        state.invisible = !canvas_->isVisible();
        state.readOnly = editable() ? 0 : 1;
        state.disabled = canvas_->isEnabled() ? 0 : 1;
        return state;
    }
    // Qt finds the value and action interfaces only through this call; inheriting them is not
    // enough. The casts matter because each base sits at its own address inside the object, and a
    // bare this returned as void* would be read as the wrong type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QVariant currentValue() const override { return value(); }
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        // NaN and infinity convert without an error, so ok alone would let them through to the
        // workspace.
        if (ok && std::isfinite(wanted) && editable()) canvas_->workspace().set_dimension(field_, wanted);
    }
    QVariant maximumValue() const override {
        const auto r = range();
        // With no range, the most and the least both equal the current value, so the slider
        // reports no room to move.
        return r ? r->most : value();
    }
    QVariant minimumValue() const override {
        const auto r = range();
        return r ? r->least : value();
    }
    QVariant minimumStepSize() const override { return GRID; }

    QStringList actionNames() const override {
        if (!editable()) return {};
        return {increaseAction(), decreaseAction()};
    }
    // The steps are those of the arrow keys. Any other action name matches neither test and does
    // nothing.
    void doAction(const QString& name) override {
        if (!editable()) return;
        if (name == increaseAction()) canvas_->workspace().nudge(field_, GRID);
        if (name == decreaseAction()) canvas_->workspace().nudge(field_, -GRID);
    }
    // Has to agree with keyPressEvent, where Right and Up increase and Left and Down decrease.
    QStringList keyBindingsForAction(const QString& name) const override {
        const bool length = is_length();
        if (name == increaseAction()) return {length ? QStringLiteral("Right") : QStringLiteral("Up")};
        if (name == decreaseAction()) return {length ? QStringLiteral("Left") : QStringLiteral("Down")};
        return {};
    }

private:
    bool is_length() const { return field_ == "length_units"; }
    // Without a profile in the draft there is nothing to change: the handle then reports itself
    // read-only, offers no actions and ignores new values.
    bool editable() const { return canvas_ && canvas_->workspace().stadium_draft()->profile() != nullptr; }
    int value() const {
        if (!canvas_) return 0;
        const StadiumWorkspace::Scene scene = canvas_->workspace().scene();
        // The scene may hold fractions while the slider speaks whole units: 671.6 is reported as
        // 672.
        return static_cast<int>(std::lround(is_length() ? scene.length : scene.width));
    }
    std::optional<profile::UnitRange> range() const {
        if (!editable()) return std::nullopt;
        return canvas_->workspace().stadium_draft()->drag_range(field_);
    }

    // Becomes null when the canvas is destroyed, which a registered interface can outlive. isValid
    // then answers false, and rect, state, value and editable test it before they reach for the
    // workspace.
    QPointer<StadiumCanvas> canvas_;
    std::string field_;
};

// The canvas with its handles as children.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(StadiumCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}
    // The handles have no QObject whose end would remove them from Qt's cache, so they are deleted
    // here by id. The lookup comes first because an id may no longer have an interface.
    ~CanvasAccessible() override {
        for (const QAccessible::Id id : ids_)
            if (id && QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return static_cast<int>(HANDLE_FIELDS.size()); }
    // Made at the first request and registered with Qt, which then owns it; later calls return the
    // same pointer through the kept id. indexOfChild compares pointers and depends on this. An id
    // of 0 means not made yet, and an id whose interface is gone leads to a new one.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (QAccessibleInterface* known = id ? QAccessible::accessibleInterface(id) : nullptr) return known;
        auto* made = new HandleAccessible(static_cast<StadiumCanvas*>(widget()), HANDLE_FIELDS[static_cast<std::size_t>(index)]);
        id = QAccessible::registerAccessibleInterface(made);
        return made;
    }
    int indexOfChild(const QAccessibleInterface* child_interface) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == child_interface) return i;
        return -1;
    }
    // Takes screen coordinates, as rect returns them. Where the two handles overlap, the length
    // handle is found first.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

private:
    // Mutable because child is const and fills it on demand. Its size must match HANDLE_FIELDS,
    // whose index it shares.
    mutable std::array<QAccessible::Id, 2> ids_{};
};

QAccessibleInterface* canvas_accessible(const QString& key, QObject* object) {
    // Qt offers the factory other classes too, and null lets it go on looking. The name comes from
    // the meta-object because it includes the namespaces.
    if (key != QLatin1String(StadiumCanvas::staticMetaObject.className())) return nullptr;
    auto* canvas = qobject_cast<StadiumCanvas*>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

}  // namespace

StadiumCanvas::StadiumCanvas(StadiumWorkspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {
    // Before anything below tells assistive technology about the canvas: the
    // interface first made for it is the one it keeps.
    static const bool installed = [] {
        // A static initialiser runs once in the process, so further canvases do not install the
        // factory again.
        QAccessible::installFactory(canvas_accessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("geometry_canvas"));
    setFixedHeight(HEIGHT);
    setMinimumWidth(200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Escape must reach it during a drag; the arrow keys nudge the pitch.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Pitch outline"));
    setAccessibleDescription(tr("The playable pitch with its camera window. Drag the yellow handles, or press "
                                "Left and Right to change the length and Up and Down to change the width by 32 units."));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BACKGROUND);
    setPalette(colours);
}

void StadiumCanvas::paintEvent(QPaintEvent*) {
    const double s = workspace_.scale();
    const draft::Point origin = workspace_.origin();
    const auto [L, W] = workspace_.scene();
    // Turns pitch units, u along the length and v across the width, into canvas pixels. Shapes
    // drawn through it follow the pitch when the scale or origin changes.
    const auto at = [&](double u, double v) {
        const draft::Point p = draft::world_to_canvas(u, v, s, origin);
        return QPointF(p.first, p.second);
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), BACKGROUND);

    painter.setPen(QPen(LINE, 2));
    painter.setBrush(GRASS);
    const QPointF pitch[] = {at(0, 0), at(L, 0), at(L, W), at(0, W)};
    painter.drawPolygon(pitch, 4);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(LINE, 1));
    painter.drawLine(at(L / 2, 0), at(L / 2, W));

    // The initial camera window, in native screen pixels (x = u + v, y = v).
    const double camera_x = std::floor((L + W) / 2) + 32;
    const double camera_y = 384;
    QPen dashed(CAMERA, 2);
    dashed.setDashPattern({2.0, 1.5});  // 4 on, 3 off at a 2-pixel pen
    painter.setPen(dashed);
    // The offsets place the box around the middle of the pitch: it runs from camera_x - 160 to
    // camera_x + 96, so its centre is camera_x - 32, which cancels the 32 added above. For L = 960
    // and W = 640, camera_x is 832 and the box spans 672 to 928. Vertically it spans 160 to 384
    // whatever the pitch size.
    painter.drawRect(QRectF(origin.first + (camera_x - 160) * s, origin.second + (camera_y - 224) * s, 256 * s,
                            224 * s));

    painter.setPen(QPen(LINE, 1));
    QPolygonF circle;
    // 48 steps of pi / 24 make a full turn, and the 49th point repeats the first, because a
    // polyline does not close itself.
    for (int i = 0; i <= 48; ++i) {
        const double angle = i * std::numbers::pi / 24;
        circle << at(L / 2 + 96 * std::cos(angle), W / 2 + 96 * std::sin(angle));
    }
    painter.drawPolyline(circle);

    painter.setPen(QPen(LINE, 2));
    // The sign of the depth points each goal away from the pitch: 72 units before 0 and 72 beyond
    // L. The mouth is 96 units wide around W / 2, and its open side lies on the goal line already
    // drawn.
    for (const auto& [u, depth] : {std::pair{0.0, -72.0}, std::pair{L, 72.0}}) {
        const QPointF goal[] = {at(u, W / 2 - 48), at(u + depth, W / 2 - 48), at(u + depth, W / 2 + 48),
                                at(u, W / 2 + 48)};
        painter.drawPolyline(goal, 4);
    }

    // Painted before the handles, so the dots stay visible on top of the limit lines.
    if (const std::optional<profile::UnitRange> range = workspace_.drag_range()) paint_range(painter, *range);

    painter.setPen(Qt::NoPen);
    painter.setBrush(HANDLE);
    for (const auto& [field, point] : workspace_.handles())
        painter.drawEllipse(QPointF(point.first, point.second), 5.0, 5.0);
    if (hasFocus()) {
        painter.setPen(QPen(HANDLE, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Inset so that the dotted line lies wholly inside the widget and is not clipped at its
        // edge.
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void StadiumCanvas::paint_range(QPainter& painter, const profile::UnitRange& range) {
    const double s = workspace_.scale();
    const draft::Point origin = workspace_.origin();
    const auto [L, W] = workspace_.scene();
    const auto at = [&](double u, double v) {
        const draft::Point p = draft::world_to_canvas(u, v, s, origin);
        return QPointF(p.first, p.second);
    };
    // An empty drag_field compares unequal to the name and so takes the width branch.
    const bool length = workspace_.drag_field() == std::optional<std::string>("length_units");
    // The two ends the dragged edge can reach, across the pitch.
    QPen limit(HANDLE, 1, Qt::DashLine);
    painter.setPen(limit);
    painter.setBrush(Qt::NoBrush);
    // The lines run 24 units past the pitch on both sides, so a limit still shows where it
    // coincides with the edge of the pitch. When least and most are equal, both lines fall on the
    // same place.
    for (const int end : {range.least, range.most}) {
        if (length)
            painter.drawLine(at(end, -24), at(end, W + 24));
        else
            painter.drawLine(at(-24, end), at(L + 24, end));
    }
    // What the edge is at and where it may go, in a box at the top left.
    const double now = length ? L : W;
    // Each case is a whole sentence for tr, and the numbers go in after the lookup, so a
    // translation can place them in its own order.
    QString text;
    if (range.least == range.most)
        text = (length ? tr("Length %1 \u00b7 the only length this layout takes")
                       : tr("Width %1 \u00b7 the only width this layout takes"))
                   .arg(now, 0, 'f', 0);
    else
        text = (length ? tr("Length %1 \u00b7 %2 to %3 in steps of 32") : tr("Width %1 \u00b7 %2 to %3 in steps of 32"))
                   .arg(now, 0, 'f', 0)
                   .arg(range.least)
                   .arg(range.most);
    const QFontMetrics metrics(font());
    // The bounding rectangle starts at the baseline, so its top is negative. With an ascent of 12,
    // the padded top is -12 - 3 = -15, and moving it by 8 + 3 + 12 = 23 puts it 8 pixels below the
    // canvas edge. The left side comes to 8 in the same way: -6 + 14.
    const QRect box = metrics.boundingRect(text).adjusted(-6, -3, 6, 3).translated(8 + 6, 8 + 3 + metrics.ascent());
    painter.setPen(Qt::NoPen);
    painter.setBrush(RANGE_BOX);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(LINE);
    painter.drawText(box, Qt::AlignCenter, text);
}

void StadiumCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Scale and origin belong to the workspace, so a new size is passed on to it.
    workspace_.redraw();
}

void StadiumCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) workspace_.press(event->position());
}

void StadiumCanvas::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the held buttons are tested here, unlike in press
    // and release.
    if (event->buttons() & Qt::LeftButton) workspace_.drag(event->position());
}

void StadiumCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) workspace_.release();
}

void StadiumCanvas::keyPressEvent(QKeyEvent* event) {
    // Tested before the modifiers, so Escape cancels a drag even while Ctrl or Shift is held.
    if (event->key() == Qt::Key_Escape) {
        workspace_.cancel_drag();
        return;
    }
    // Arrows with a modifier are left to the base class, so that they do not move the pitch. The
    // keypad flag is excepted because it comes with the arrows of the numeric pad, which should
    // work like the others.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The child index of the handle that moved: 0, the length, unless Up or Down sets it to 1.
    int handle = 0;
    switch (event->key()) {
        case Qt::Key_Right: workspace_.nudge("length_units", GRID); break;
        case Qt::Key_Left: workspace_.nudge("length_units", -GRID); break;
        case Qt::Key_Up:
            workspace_.nudge("width_units", GRID);
            handle = 1;
            break;
        case Qt::Key_Down:
            workspace_.nudge("width_units", -GRID);
            handle = 1;
            break;
        // Returns at once, so a key that changes nothing announces no new value.
        default: QWidget::keyPressEvent(event); return;
    }
    // A screen reader hears the handle's new value.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(this)) {
            if (QAccessibleInterface* moved = canvas->child(handle)) {
                // Built after the nudge, so the text holds the value the workspace settled on,
                // even if that is not a full step away. The event names the handle's interface
                // because the handle has no object to name.
                QAccessibleValueChangeEvent changed(moved, moved->text(QAccessible::Value).toInt());
                QAccessible::updateAccessibility(&changed);
            }
        }
    }
}

}  // namespace kavra::app
