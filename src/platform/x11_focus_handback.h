#pragma once

#include "platform/focus_handback.h"
#include "platform/x11_connection.h"

#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class FrontAppTracker;

// Focus hand-back through the window manager: when one of this process's windows is
// active, it asks for the most recent window of another application (of an allowed one
// first, when told which those are) and, from the event loop, waits until the window
// manager reports it active and the keyboard focus is in it.
class X11FocusHandback : public FocusHandback {
public:
    // It talks to the window manager over the tracker's connection.
    explicit X11FocusHandback(const FrontAppTracker &tracker,
                              std::function<bool(const QString &identifier)> isAllowed = {});

    void handBack(FocusTarget target, Ready ready) override;

private:
    struct Request {
        FocusTarget target;
        Ready ready;
    };

    // Answers the requests in order, up to one that has to wait for the window manager.
    void serveRequests();
    void answer(bool handedBack);
    xcb_window_t activeWindow() const;
    bool isOurs(xcb_window_t window) const;
    bool focusIsIn(xcb_window_t window) const;
    bool isViewable(xcb_window_t window) const;
    bool accepts(xcb_window_t window, FocusTarget target) const;
    xcb_window_t target(FocusTarget target) const;
    void activate(xcb_window_t window, xcb_window_t current);
    void awaitSwitch(xcb_window_t window);
    bool hasSwitched() const;
    void endWait(bool switched);

    const FrontAppTracker &m_tracker;
    std::function<bool(const QString &)> m_isAllowed;
    X11Connection &m_connection;
    std::unique_ptr<X11Connection::Subscription> m_events;
    std::deque<Request> m_requests; // the first is being served
    bool m_serving = false;
    xcb_window_t m_awaited = XCB_NONE;
    QTimer m_patience;
    xcb_atom_t m_activeWindowAtom = XCB_NONE;
    xcb_atom_t m_pidAtom = XCB_NONE;
};
