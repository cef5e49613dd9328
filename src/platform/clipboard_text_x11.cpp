#include "platform/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

// Qt asks the owner for the text with the server time of the last event that Qt's own
// connection saw. A hotkey comes in on another connection, so that time may be older than
// the moment the owner took the clipboard, and an owner that keeps to ICCCM (a Qt program
// does) refuses a request from before that: the paste would come out empty. So Qt is told
// the server's time of now first.
QString clipboardTextNow()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (native && screen) {
        const auto now = xcb_timestamp_t(quintptr(native->nativeResourceForScreen("gettimestamp", screen)));
        // The function is handed out under a type of its own: void (*)() carries it across.
        using SetAppTime = void (*)(QScreen *, xcb_timestamp_t);
        const auto setAppTime = reinterpret_cast<SetAppTime>(
            reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen("setapptime")));
        if (setAppTime && now != XCB_CURRENT_TIME)
            setAppTime(screen, now);
    }
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
