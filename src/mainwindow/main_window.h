#pragma once

#include <QWidget>

// The main window's top level. Once it has been closed long enough for its content to let
// go of its pages, it lets go of its native window as well: that holds the surface, a whole
// frame of pixels shared with the X server. An unmapped native window takes its place at
// once, so the window manager and tools still find the window while it is closed; the next
// show paints a new surface.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Does nothing while the window is shown.
    void releaseSurface();
};
