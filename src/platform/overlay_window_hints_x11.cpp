#include "platform/overlay_window_hints.h"

#include "platform/x11_properties.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

xcb_connection_t *qtConnection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void OverlayWindowHints::placeOnAllDesktops(QWidget &window)
{
    xcb_connection_t *connection = qtConnection();
    if (!connection)
        return;
    const quint32 allDesktops = 0xFFFFFFFF;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window.winId(), internAtom(connection, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    xcb_flush(connection);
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
