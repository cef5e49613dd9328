#pragma once

#include <QObject>

// Follows whether Shift is held, from the input events this application receives: the
// Shift keys themselves and the modifier state of every key event and button press (a click
// into an overlay window that never takes the focus still tells).
class ShiftTracker : public QObject {
    Q_OBJECT
public:
    explicit ShiftTracker(QObject *parent = nullptr);

    bool isPressed() const { return m_pressed; }
    void clear() { m_pressed = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_pressed = false;
};
