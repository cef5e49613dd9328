#include "input/keyboard_services.h"

#include "input/local_key_monitor.h"
#include "platform/front_app_tracker.h"
#include "platform/global_key_monitor.h"
#include "platform/xkb_layout_watch.h"

#include <cstdio>

namespace {

std::unique_ptr<XkbLayoutProbe> liveLayout(const X11Connection &connection)
{
    if (auto layout = XkbLayoutProbe::fromDisplay(connection))
        return layout;
    // Without a display there is nothing to type into; xkbcommon's default layout keeps the
    // maps well-formed.
    return XkbLayoutProbe::fromNames("");
}

} // namespace

KeyboardServices::KeyboardServices(const FrontAppTracker &tracker, std::function<bool(const QString &)> isAllowed,
                                   QObject *parent)
    : QObject(parent),
      m_layoutWatch(new XkbLayoutWatch(tracker.connection(), this)),
      m_layout(liveLayout(tracker.connection())),
      m_injector(&m_ownEvents, tracker.connection()),
      m_focus(tracker, std::move(isAllowed)),
      m_clipboardManager(new ClipboardManager(*m_layout, m_injector, m_focus, this))
{
    auto *globalMonitor = new GlobalKeyMonitor(m_ownEvents, *m_layout, tracker.connection(), this);
    connect(m_layoutWatch, &XkbLayoutWatch::changed, this, [this, globalMonitor] {
        if (!m_layout->reload(m_layoutWatch->connection()))
            return;
        m_clipboardManager->layoutChanged();
        globalMonitor->layoutChanged();
        emit layoutChanged();
    });
    connect(m_clipboardManager, &ClipboardManager::runStarting, m_layoutWatch, &XkbLayoutWatch::catchUp);
    // The display reports every key, those of our own windows too; only without it do the
    // keys of our windows come from the application's own events.
    if (globalMonitor->isActive()) {
        connect(globalMonitor, &GlobalKeyMonitor::keyReleased, this, &KeyboardServices::keyReleased);
        return;
    }
    std::puts("Global hotkeys unavailable: the X server offers no XInput 2.1");
    auto *localMonitor = new LocalKeyMonitor(*m_layout, this);
    connect(localMonitor, &LocalKeyMonitor::keyReleased, this, &KeyboardServices::keyReleased);
}

KeyboardServices::~KeyboardServices() = default;
