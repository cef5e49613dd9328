#pragma once

#include "input/key_map.h"
#include "platform/focus_handback.h"
#include "platform/key_injector.h"
#include "platform/key_stroke.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class ClickActivation;
class FocusHandback;
class LayoutProbe;
class ShiftTracker;

// Types into the game: learns from the active layout which keys type each character (again
// whenever the layout changes), then types texts and presses readable key combinations as
// key events, after handing the keyboard focus back to the game. A character the layout
// lacks is typed through its dead keys, else on a spare key bound for the run; one that no
// means types is skipped, and the answer says so.
class ClipboardManager : public QObject {
    Q_OBJECT
public:
    // What typeText answers when it typed everything, and when no window could take the keys.
    static inline const QString typedText = QStringLiteral("typed in app");
    static inline const QString notTypedText = QStringLiteral("not typed: no game window to type into");

    ClipboardManager(const LayoutProbe &layout, KeyInjector &injector, FocusHandback &focus,
                     QObject *parent = nullptr);
    ~ClipboardManager() override;

    bool shiftPressed() const;
    // The keys of the layout with Caps Lock off.
    const KeyMap &keyMap();
    const QHash<QString, KeyStroke> &readableKeysMap() const { return m_readableKeysMap; }

    using Done = std::function<void(const QString &result)>;

    // Each request types once the focus is back in the game (at once when it is there, else
    // when the window manager has switched), after the requests before it, one key event per
    // turn of the event loop, so the overlay never stops drawing; `done` gets the answer when
    // the last key has gone out.
    // Types a text into another application's window.
    void typeText(const QString &text, Done done = {});
    // Types a stored login into an allowed application; the answer never names the login's
    // characters.
    void typeLogin(const QString &login, Done done);
    void pressKeys(const QString &readableKeys);
    std::optional<KeyStroke> eventForKeyName(const QString &name);

    // The layout changed: its keys are learnt again (after the run in progress, if any).
    void layoutChanged();

signals:
    // A run is about to learn its keys: a layout change not told of yet is to be told now.
    void runStarting();

private:
    struct LayoutKeys;
    struct Request;
    struct Run;

    const LayoutKeys &keys(bool capsLock);
    void request(Request request);
    // Asks for the focus for the first request, when none is being served.
    void serveNext();
    void focusArrived(bool handedBack);
    void plan(const QString &text);
    void planKeys(const QString &readableKeys);
    std::optional<QList<Chord>> chordsFor(const QString &character, const LayoutKeys &layoutKeys);
    void addChord(const Chord &chord);
    void addEvent(const KeyStroke &stroke, KeyDirection direction);
    void addPauses(int count);
    // Runs the steps up to and including the next pause; false when none are left.
    bool step();
    void continueInSlices();
    void finishRun();

    const LayoutProbe &m_layout;
    ShiftTracker *m_shiftTracker;
    ClickActivation *m_clickActivation;
    std::array<std::unique_ptr<LayoutKeys>, 2> m_keys; // by Caps Lock off, on
    QHash<QString, KeyStroke> m_readableKeysMap;
    KeyInjector &m_injector;
    FocusHandback &m_focus;
    std::deque<Request> m_requests; // the first is being served
    bool m_awaitingFocus = false;
    std::unique_ptr<Run> m_run;
    bool m_layoutChanged = false;
};
