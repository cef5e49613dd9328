#pragma once

#include "platform/key_injector.h"
#include "platform/own_key_events.h"
#include "platform/x11_connection.h"

#include <QHash>

#include <optional>

#include <set>
#include <vector>

// Key events through the XTEST extension: the X server handles them as keyboard input and
// delivers them to the focused window, the game included.
class XTestKeyInjector : public KeyInjector {
public:
    // `ownEvents`, when given, learns every sent event for the global key monitor.
    explicit XTestKeyInjector(OwnKeyEvents *ownEvents = nullptr, X11Connection &connection = X11Connection::shared());
    // Ends a run still in progress.
    ~XTestKeyInjector() override;
    XTestKeyInjector(const XTestKeyInjector &) = delete;
    XTestKeyInjector &operator=(const XTestKeyInjector &) = delete;

    bool isAvailable() const { return m_available; }

    RunConditions beginRun() override;
    void endRun() override;
    void post(const KeyStroke &stroke, KeyDirection direction) override;
    void pause(std::chrono::microseconds duration) override;
    std::optional<Chord> spareKeyFor(const QString &character) override;
    std::optional<Chord> composeKey() override;

private:
    void send(std::uint8_t key, bool press);
    XcbReply<xcb_query_keymap_reply_t> keysDown();
    void letGoOfHeldModifiers(const xcb_query_keymap_reply_t &keymap);
    void takeBackTheKeyboard();
    void readKeyEvents();
    void handle(const xcb_generic_event_t &event);
    void findSpareKeys();
    void bind(std::uint8_t key, std::uint32_t lower, std::uint32_t upper);
    // The chord of a spare key bound to `lower` and, with Shift, `upper`.
    std::optional<Chord> bindSpareKey(std::uint32_t lower, std::uint32_t upper);

    X11Connection &m_connection;
    OwnKeyEvents *m_ownEvents;
    bool m_available = false;
    // The modifier keys of the keyboard (Shift, Control, Alt, Super, level 3).
    std::vector<std::uint8_t> m_modifierKeys;
    // Keys this run holds down itself, and modifiers the user held that it let go of.
    std::set<std::uint8_t> m_heldBySelf;
    std::set<std::uint8_t> m_heldByUser;
    // The raw key events of this connection that are this injector's own.
    OwnKeyEvents m_sentNotSeen;
    // Keys that type nothing, free to bind, and the characters bound in this run.
    std::vector<std::uint8_t> m_spareKeys;
    std::uint8_t m_keysymsPerKey = 0;
    QHash<std::uint32_t, Chord> m_bound; // by the key symbol of the lower level
    std::vector<std::uint8_t> m_boundKeys;
    bool m_capsLock = false;
    std::optional<X11Connection::Subscription> m_keyEvents;
};
