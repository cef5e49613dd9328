#include "platform/overlay_window_hints.h"

#include "platform/x11_properties.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

xcb_connection_t *qtConnection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void setAllDesktops(xcb_connection_t *connection, WId window)
{
    const quint32 allDesktops = 0xFFFFFFFF;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, internAtom(connection, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    xcb_flush(connection);
}

// A widget may be given a new native window (after destroy()); the hint goes on it too.
class AllDesktopsOnNewWindows : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WinIdChange)
            return false;
        // Also sent when the old native window goes, with none in its place yet.
        const WId window = static_cast<QWidget *>(watched)->internalWinId();
        xcb_connection_t *connection = qtConnection();
        if (window != 0 && connection)
            setAllDesktops(connection, window);
        return false;
    }
};

} // namespace

void OverlayWindowHints::placeOnAllDesktops(QWidget &window)
{
    xcb_connection_t *connection = qtConnection();
    if (!connection)
        return;
    setAllDesktops(connection, window.winId());
    if (!window.findChild<AllDesktopsOnNewWindows *>(QString(), Qt::FindDirectChildrenOnly))
        window.installEventFilter(new AllDesktopsOnNewWindows(&window));
}

bool OverlayWindowHints::compositingManagerRunning()
{
    xcb_connection_t *connection = qtConnection();
    if (!connection)
        return false;
    const quint32 selection = internAtom(connection, "_NET_WM_CM_S0");
    const auto cookie = xcb_get_selection_owner(connection, selection);
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(connection, cookie, nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
}
