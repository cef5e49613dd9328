#pragma once

#include "e2e/x_windows.h"

#include <QList>

#include <optional>

// The application's four windows as the display has them now, told apart by where the overlay
// puts them: the icon in the top-left corner (32 by 32), the chat-command strip on the
// bottom edge at the left, the main window (the large one) and the watched-events window
// (the other one; its height follows its list). Menus and tooltips are not among them. Qt
// may replace a window's X window (the main window's, once it holds a web view), so they
// are looked up afresh each time; a mapped one wins over an unmapped one.
struct OverlayWindows {
    struct Window {
        quint32 id = 0;
        XWindows::State state;
    };
    Window icon;
    Window strip;
    Window watched;
    Window main;

    // Once the process has created all four; nothing otherwise.
    static std::optional<OverlayWindows> of(const XWindows &display, qint64 processId);

    // Whether each is mapped, in the order icon, strip, main window, watched events.
    QList<bool> mapped() const;
};
