#pragma once
// The application-wide keys and the mouse wheel: active in every window of
// the application, whichever widget has the focus or lies under the pointer.
#include <QObject>

namespace kavra::app {

class Studio;

// True when `widget` takes typed text (a line edit, a spin box, a text area).
bool is_text_input(const QObject* widget);

class KeysAndWheel : public QObject {
    Q_OBJECT
public:
    explicit KeysAndWheel(Studio& studio);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool key(QObject* watched, QEvent* event);
    bool wheel(QObject* watched, QEvent* event);
    Studio& studio_;
    const void* last_wheel_ = nullptr;
    quint64 last_wheel_time_ = 0;
};

}  // namespace kavra::app
