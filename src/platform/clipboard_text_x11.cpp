#include "platform/clipboard_text.h"

#include "platform/x11_connection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace {

// The server's time of now, from the notification of a property change on a window of a
// connection of its own, so the notification is read here and nowhere else.
xcb_timestamp_t serverTimeNow()
{
    const X11Connection connection;
    if (!connection.isOpen())
        return XCB_CURRENT_TIME;
    xcb_connection_t *x = connection.get();
    const xcb_window_t window = xcb_generate_id(x);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, connection.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_change_property(x, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(x);
    xcb_timestamp_t now = XCB_CURRENT_TIME;
    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (changed)
            now = reinterpret_cast<const xcb_property_notify_event_t *>(event)->time;
        std::free(event);
        if (changed)
            break;
    }
    return now; // the window goes with the connection
}

} // namespace

// Qt asks the owner for the text with the server time of the last event that Qt's own
// connection saw. A hotkey comes in on another connection, so that time may be older than
// the moment the owner took the clipboard, and an owner that keeps to ICCCM (a Qt program
// does) refuses a request from before that: the paste would come out empty. So Qt is told
// the server's time of now first (Qt's own "gettimestamp" may hand back the time of an
// earlier call's notification).
QString clipboardTextNow()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (native && screen) {
        // The function is handed out under a type of its own: void (*)() carries it across.
        using SetAppTime = void (*)(QScreen *, xcb_timestamp_t);
        const auto setAppTime = reinterpret_cast<SetAppTime>(
            reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen("setapptime")));
        if (setAppTime) {
            if (const xcb_timestamp_t now = serverTimeNow(); now != XCB_CURRENT_TIME)
                setAppTime(screen, now);
        }
    }
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
