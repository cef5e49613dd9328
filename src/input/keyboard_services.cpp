#include "input/keyboard_services.h"

#include "input/local_key_monitor.h"
#include "platform/global_key_monitor.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

std::unique_ptr<XkbLayoutProbe> liveLayout()
{
    const X11Connection connection;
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
      m_layout(liveLayout()),
      m_injector(&m_ownEvents),
      m_focus(tracker, std::move(isAllowed)),
      m_clipboardManager(new ClipboardManager(*m_layout, m_injector, m_focus, this))
{
    auto *globalMonitor = new GlobalKeyMonitor(m_ownEvents, this);
    if (!globalMonitor->isActive())
        std::puts("Global hotkeys unavailable: the X server offers no XInput 2.1");
    // The display reports every key; those that went to our own window come through the
    // local monitor, so they count once.
    connect(globalMonitor, &GlobalKeyMonitor::keyReleased, this, [this](const KeyEvent &event) {
        if (!QGuiApplication::focusWindow())
            emit keyReleased(event);
    });
    auto *localMonitor = new LocalKeyMonitor(*m_layout, this);
    connect(localMonitor, &LocalKeyMonitor::keyReleased, this, &KeyboardServices::keyReleased);
}

KeyboardServices::~KeyboardServices() = default;
