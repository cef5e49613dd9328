#include "platform/front_app_tracker.h"

#include "platform/app_identity.h"
#include "platform/x11_properties.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

namespace {
using namespace std::chrono_literals;
constexpr qsizetype historyLength = 16;
// Openbox names none between the old window's FocusOut and the new one's FocusIn, for
// milliseconds, longer on a loaded machine; hiding the overlay then would drop the click
// that moved the focus into it.
constexpr auto focusGapPatience = 250ms;
} // namespace

FrontAppTracker::FrontAppTracker(X11Connection &x11, QObject *parent) : QObject(parent), m_x11(x11)
{
    m_focusGap.setSingleShot(true);
    m_focusGap.setInterval(focusGapPatience);
    connect(&m_focusGap, &QTimer::timeout, this,
            [this] { report(windowProperty(m_x11.get(), m_x11.root(), m_activeWindowAtom)); });
    if (!m_x11.isOpen())
        return;
    xcb_connection_t *connection = m_x11.get();
    m_activeWindowAtom = internAtom(connection, "_NET_ACTIVE_WINDOW");

    // The root's core event mask is this service's alone on the shared connection.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, m_x11.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    m_events.emplace(m_x11, [this](const xcb_generic_event_t &event) { handle(event); });
    refresh();
}

FrontAppTracker::~FrontAppTracker() = default;

quint32 FrontAppTracker::lastWindowWhere(const std::function<bool(const FrontApp &)> &test) const
{
    for (const FrontApp &app : m_history)
        if (test(app))
            return app.window;
    return 0;
}

void FrontAppTracker::handle(const xcb_generic_event_t &event)
{
    if ((event.response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return;
    const auto &property = reinterpret_cast<const xcb_property_notify_event_t &>(event);
    if (property.window == m_x11.root() && property.atom == m_activeWindowAtom)
        refresh();
}

void FrontAppTracker::refresh()
{
    const quint32 window = windowProperty(m_x11.get(), m_x11.root(), m_activeWindowAtom);
    if (window == 0 && m_current.window != 0) {
        if (!m_focusGap.isActive())
            m_focusGap.start();
        return;
    }
    m_focusGap.stop();
    report(window);
}

void FrontAppTracker::report(quint32 window)
{
    const FrontApp app = describe(window);
    if (window != 0) {
        m_history.removeIf([window](const FrontApp &seen) { return seen.window == window; });
        m_history.prepend(app);
        if (m_history.size() > historyLength)
            m_history.removeLast();
    }
    const bool applicationChanged = app.identifier != m_current.identifier;
    m_current = app;
    if (applicationChanged)
        emit frontAppChanged(app);
}

FrontApp FrontAppTracker::describe(quint32 window) const
{
    if (window == 0)
        return {};
    WindowIdentityHints hints;
    hints.ownWindow = cardinalProperty(m_x11.get(), window, internAtom(m_x11.get(), "_NET_WM_PID"))
                      == quint32(QCoreApplication::applicationPid());
    hints.gtkApplicationId = textProperty(m_x11.get(), window, internAtom(m_x11.get(), "_GTK_APPLICATION_ID"));
    hints.kdeDesktopFile = textProperty(m_x11.get(), window, internAtom(m_x11.get(), "_KDE_NET_WM_DESKTOP_FILE"));
    hints.wmClass = wmClassName(m_x11.get(), window);
    const QString identifier = applicationIdentifier(hints);
    return {window, identifier, applicationDisplayName(identifier, hints)};
}
