#include "platform/x11_focus_handback.h"

#include "platform/app_identity.h"
#include "platform/front_app_tracker.h"
#include "platform/own_keyboard_focus.h"
#include "platform/x11_properties.h"

#include <QCoreApplication>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A loaded window manager can take a second to switch; the wait ends as soon as it has, and
// past this nothing is typed rather than typed into whichever window holds the focus.
constexpr auto activationPatience = 3s;
// EWMH: the request comes from a pager (a direct user action), which window managers obey.
constexpr std::uint32_t sourcePager = 2;

} // namespace

X11FocusHandback::X11FocusHandback(const FrontAppTracker &tracker,
                                   std::function<bool(const QString &)> isAllowed)
    : m_tracker(tracker), m_isAllowed(std::move(isAllowed)), m_connection(tracker.connection())
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(activationPatience);
    QObject::connect(&m_patience, &QTimer::timeout, &m_patience, [this] { endWait(false); });
    if (!m_connection.isOpen())
        return;
    m_activeWindowAtom = internAtom(m_connection.get(), "_NET_ACTIVE_WINDOW");
    m_pidAtom = internAtom(m_connection.get(), "_NET_WM_PID");
    // Any event of the shared connection may tell of the switch: the window manager naming
    // the active window on the root (the tracker selects the root's property changes), and
    // the focus coming into the window.
    m_events = std::make_unique<X11Connection::Subscription>(m_connection, [this](const xcb_generic_event_t &) {
        if (m_awaited != XCB_NONE && hasSwitched())
            endWait(true);
    });
}

void X11FocusHandback::handBack(FocusTarget target, Ready ready)
{
    m_requests.push_back({target, std::move(ready)});
    serveRequests();
}

void X11FocusHandback::serveRequests()
{
    // An answer may ask again: that request waits its turn in this loop.
    if (m_serving)
        return;
    m_serving = true;
    while (!m_requests.empty() && m_awaited == XCB_NONE) {
        const FocusTarget wanted = m_requests.front().target;
        if (!m_connection.isOpen()) {
            answer(false);
            continue;
        }
        // Read now: the tracker learns of a click into the overlay only at its next turn. The
        // window manager gives the clicked window the input focus before it names it active,
        // so the focus tells of the click first.
        const xcb_window_t current = activeWindow();
        if (current != XCB_NONE && !isOurs(current) && accepts(current, wanted) && focusIsIn(current)) {
            answer(true);
            continue;
        }
        const xcb_window_t window = target(wanted);
        if (window == XCB_NONE) {
            answer(false);
            continue;
        }
        activate(window, current);
        awaitSwitch(window);
    }
    m_serving = false;
}

void X11FocusHandback::answer(bool handedBack)
{
    const Ready ready = std::move(m_requests.front().ready);
    m_requests.pop_front();
    if (ready)
        ready(handedBack);
}

xcb_window_t X11FocusHandback::activeWindow() const
{
    return windowProperty(m_connection.get(), m_connection.root(), m_activeWindowAtom);
}

bool X11FocusHandback::isOurs(xcb_window_t window) const
{
    return cardinalProperty(m_connection.get(), window, m_pidAtom) == quint32(QCoreApplication::applicationPid());
}

// The keys go to the focus window, which the window manager moves apart from (and before)
// the active window it names; the focus may be on one of the window's children.
bool X11FocusHandback::focusIsIn(xcb_window_t window) const
{
    return inputFocusIsIn(m_connection, [window](xcb_window_t inside) { return inside == window; }).value_or(false);
}

bool X11FocusHandback::isViewable(xcb_window_t window) const
{
    const auto attributes = takeReply(xcb_get_window_attributes_reply(
        m_connection.get(), xcb_get_window_attributes(m_connection.get(), window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool X11FocusHandback::accepts(xcb_window_t window, FocusTarget target) const
{
    return target == FocusTarget::otherApplication
        || (m_isAllowed && m_isAllowed(m_tracker.describe(window).identifier));
}

xcb_window_t X11FocusHandback::target(FocusTarget target) const
{
    const auto isOtherApplication = [this](const FrontApp &app) {
        return app.identifier != QLatin1String(ownApplicationIdentifier) && !isOurs(app.window)
            && isViewable(app.window);
    };
    if (m_isAllowed) {
        const xcb_window_t allowed = m_tracker.lastWindowWhere(
            [&](const FrontApp &app) { return m_isAllowed(app.identifier) && isOtherApplication(app); });
        if (allowed != XCB_NONE || target == FocusTarget::allowedApplication)
            return allowed;
    }
    return target == FocusTarget::otherApplication ? m_tracker.lastWindowWhere(isOtherApplication) : XCB_NONE;
}

void X11FocusHandback::activate(xcb_window_t window, xcb_window_t current)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_activeWindowAtom;
    message.data.data32[0] = sourcePager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = current;
    xcb_send_event(m_connection.get(), 0, m_connection.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection.get());
}

void X11FocusHandback::awaitSwitch(xcb_window_t window)
{
    const std::uint32_t windowEvents = XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(m_connection.get(), window, XCB_CW_EVENT_MASK, &windowEvents);
    m_awaited = window;
    m_patience.start();
    // The switch may have come before the selection: the replies below come after it.
    if (hasSwitched())
        endWait(true);
}

bool X11FocusHandback::hasSwitched() const
{
    return activeWindow() == m_awaited && focusIsIn(m_awaited);
}

// Past the patience nothing is typed rather than typed into whichever window has the focus.
void X11FocusHandback::endWait(bool switched)
{
    m_patience.stop();
    // No events pile up unread between hand-backs; those already sent are of no interest.
    const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(m_connection.get(), m_awaited, XCB_CW_EVENT_MASK, &none);
    xcb_flush(m_connection.get());
    m_awaited = XCB_NONE;
    if (m_requests.empty())
        return;
    answer(switched);
    serveRequests();
}
