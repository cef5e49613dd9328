#pragma once

#include "platform/overlay_window_hints.h"

#include <QRectF>
#include <QWidget>

// A borderless overlay window around one content widget: translucent, above other
// windows, out of the task bar and on every desktop. Frames are given with their origin
// at the bottom left of the main screen. Without a compositor the window cannot be
// see-through: it paints a dark backdrop, and while its content has nothing to show
// (vacant) it is unmapped rather than left as a dark box over the game.
class SeamlessWindow : public QWidget {
    Q_OBJECT
public:
    SeamlessWindow(QWidget *content, bool preventsActivation, bool show, const QRectF &frame,
                   bool compositing = OverlayWindowHints::compositingManagerRunning());

    // The top-left-origin geometry of a bottom-left-origin frame on a screen of that height.
    static QRect screenGeometry(const QRectF &frame, int screenHeight);

    // The styling every overlay window shares; the main window gets it without the rest.
    static void styleAsOverlay(QWidget &window, bool preventsActivation);

    // A press on the background (not on a control) drags the window.
    void setMovableByBackground(bool movable) { m_movable = movable; }

    void setVacant(bool vacant);
    // Whether the overlay asks for the window; without a compositor a vacant one stays unmapped.
    bool isWanted() const { return m_wanted; }
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void map();

    bool m_opaque;
    bool m_movable = false;
    bool m_vacant = false;
    bool m_wanted = false;
};
