#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class FocusArrivalWatch;

// A click into an overlay window that is not active is followed by the window manager
// activating that window, and openbox does that only after it has passed the press on: on a
// loaded machine the application may handle the click's release first. Work a click starts
// that depends on which window has the keyboard (typing into the game) waits for that
// activation, or a moment when it does not come.
class ClickActivation : public QObject {
    Q_OBJECT
public:
    explicit ClickActivation(QObject *parent = nullptr);

    // Calls `settled` once no click waits for its window's activation: at once when none does.
    void whenSettled(std::function<void()> settled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void settle();

    bool m_clicked = false; // a window was clicked while the keyboard was elsewhere
    QTimer m_patience;
    FocusArrivalWatch *m_focusArrival;
    std::vector<std::function<void()>> m_waiting;
};
