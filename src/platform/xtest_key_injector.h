#pragma once

#include "platform/key_injector.h"
#include "platform/x11_connection.h"

class OwnKeyEvents;

// Key events through the XTEST extension: the X server handles them as keyboard input and
// delivers them to the focused window, the game included.
class XTestKeyInjector : public KeyInjector {
public:
    // `ownEvents`, when given, learns every sent event for the global key monitor.
    explicit XTestKeyInjector(OwnKeyEvents *ownEvents = nullptr);

    bool isAvailable() const { return m_available; }

    void beginRun() override;
    void endRun() override;
    void post(const KeyStroke &stroke, KeyDirection direction) override;
    void pause(std::chrono::microseconds duration) override;

private:
    void waitForHeldModifiersReleased();
    void setCapsLockLocked(bool locked);

    X11Connection m_connection;
    OwnKeyEvents *m_ownEvents;
    bool m_available = false;
    bool m_capsLockReleased = false;
};
