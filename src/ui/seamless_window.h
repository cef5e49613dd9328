#pragma once

#include <QRectF>
#include <QWidget>

// A borderless overlay window around one content widget: translucent, above other
// windows, out of the task bar and on every desktop. Frames are given with their origin
// at the bottom left of the main screen.
class SeamlessWindow : public QWidget {
    Q_OBJECT
public:
    SeamlessWindow(QWidget *content, bool preventsActivation, bool show, const QRectF &frame);

    // The top-left-origin geometry of a bottom-left-origin frame on a screen of that height.
    static QRect screenGeometry(const QRectF &frame, int screenHeight);

    // The styling every overlay window shares; the main window gets it without the rest.
    static void styleAsOverlay(QWidget &window, bool preventsActivation);

    // A press on the background (not on a control) drags the window.
    void setMovableByBackground(bool movable) { m_movable = movable; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_opaque;
    bool m_movable = false;
};
