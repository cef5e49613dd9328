#include "platform/front_app_tracker.h"

#include "platform/app_identity.h"
#include "platform/x11_properties.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

namespace {
constexpr qsizetype historyLength = 16;
}

FrontAppTracker::FrontAppTracker(QObject *parent) : QObject(parent)
{
    if (!m_x11.isOpen())
        return;
    xcb_connection_t *connection = m_x11.get();
    m_activeWindowAtom = internAtom(connection, "_NET_ACTIVE_WINDOW");

    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, m_x11.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    m_notifier = new QSocketNotifier(m_x11.fileDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FrontAppTracker::readEvents);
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

void FrontAppTracker::readEvents()
{
    // The replies that refresh() waits for can bring the next change along; xcb keeps it in
    // its queue and the socket does not tell again, so read until no change is left.
    bool activeWindowChanged = true;
    while (activeWindowChanged) {
        activeWindowChanged = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_x11.get())) {
            if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
                activeWindowChanged |= property->window == m_x11.root() && property->atom == m_activeWindowAtom;
            }
            free(event);
        }
        if (activeWindowChanged)
            refresh();
    }
}

void FrontAppTracker::refresh()
{
    const quint32 window = windowProperty(m_x11.get(), m_x11.root(), m_activeWindowAtom);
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
