#include "mainwindow/main_window.h"

void MainWindow::releaseSurface()
{
    if (isVisible() || !internalWinId())
        return;
    // The backing store goes with the native window; nothing else lets go of it.
    destroy();
    create();
}
