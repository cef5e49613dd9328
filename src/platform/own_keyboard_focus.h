#pragma once

#include "platform/x11_connection.h"

#include <functional>
#include <optional>

// Whether the X input focus is in a window that `holds`, or in one of its children, asked of
// the server now; nothing when the server does not answer.
std::optional<bool> inputFocusIsIn(const X11Connection &connection, const std::function<bool(xcb_window_t)> &holds);

// Whether the X input focus is in a window of this process, asked of the server now. Qt
// tells of a lost focus only a while after the window manager moved it (in case it comes
// back at once); the server knows at once. True without a display: nothing to wait for.
bool keyboardFocusIsOurs(const X11Connection &connection);
