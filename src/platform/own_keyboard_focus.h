#pragma once

#include "platform/x11_connection.h"

// Whether the X input focus is in a window of this process, asked of the server now. Qt
// tells of a lost focus only a while after the window manager moved it (in case it comes
// back at once); the server knows at once. True without a display: nothing to wait for.
bool keyboardFocusIsOurs(const X11Connection &connection);
