#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// One connection to the X server named by $DISPLAY. Each X11 service keeps its own, so
// none has to share event streams or replies with Qt's connection.
class X11Connection {
public:
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    bool isOpen() const { return m_connection != nullptr; }
    xcb_connection_t *get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    int fileDescriptor() const;

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

// Asks for the raw key presses and releases of every master keyboard, on the root window.
void selectRawKeys(const X11Connection &connection);

// Frees an xcb reply when it leaves scope.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> takeReply(Reply *reply)
{
    return XcbReply<Reply>(reply, &std::free);
}
