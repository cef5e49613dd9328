#include "platform/own_keyboard_focus.h"

#include "platform/x11_properties.h"

#include <QCoreApplication>

std::optional<bool> inputFocusIsIn(const X11Connection &connection, const std::function<bool(xcb_window_t)> &holds)
{
    xcb_connection_t *x11 = connection.get();
    const auto focus = takeReply(xcb_get_input_focus_reply(x11, xcb_get_input_focus(x11), nullptr));
    if (!focus)
        return std::nullopt;
    for (xcb_window_t window = focus->focus; window != XCB_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT
         && window != connection.root();) {
        if (holds(window))
            return true;
        const auto tree = takeReply(xcb_query_tree_reply(x11, xcb_query_tree(x11, window), nullptr));
        window = tree ? tree->parent : XCB_NONE;
    }
    return false;
}

bool keyboardFocusIsOurs(const X11Connection &connection)
{
    if (!connection.isOpen())
        return true;
    const quint32 pidAtom = internAtom(connection.get(), "_NET_WM_PID");
    const quint32 ownPid = quint32(QCoreApplication::applicationPid());
    // The focus may be on a child window; the top-level names its process.
    return inputFocusIsIn(connection, [&](xcb_window_t window) {
               return cardinalProperty(connection.get(), window, pidAtom) == ownPid;
           }).value_or(true);
}
