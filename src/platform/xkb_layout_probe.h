#pragma once

#include "platform/layout_probe.h"

#include <cstdint>
#include <memory>

struct xkb_compose_table;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
class X11Connection;

// A layout probe over an xkbcommon keymap: modifiers are applied by pressing their keys in
// a fresh keyboard state, exactly as the X server does with the keys that are sent.
// Option is the key bound to the level-3 shift (AltGr) in the active layout.
// Only the stroke's modifiers are held; Caps Lock is off unless the stroke says so, Num Lock on.
// Dead keys compose by the rules of the user's locale, as the toolkits of the game apply them.
class XkbLayoutProbe : public LayoutProbe {
public:
    // The keymap the X server applies to synthetic (XTEST) key events, in its current layout.
    static std::unique_ptr<XkbLayoutProbe> fromDisplay(const X11Connection &connection);
    // A keymap compiled from names, with the layout of that index in use.
    static std::unique_ptr<XkbLayoutProbe> fromNames(const char *layout, const char *variant = "",
                                                     std::uint32_t layoutIndex = 0);

    ~XkbLayoutProbe() override;
    XkbLayoutProbe(const XkbLayoutProbe &) = delete;
    XkbLayoutProbe &operator=(const XkbLayoutProbe &) = delete;

    // Takes the display's keymap and layout of now; false (and the old one kept) when it
    // cannot be read.
    bool reload(const X11Connection &connection);

    QString characters(const KeyStroke &stroke) const override;
    QString deadKeyCharacter(const KeyStroke &stroke) const override;
    QString symbolName(const KeyStroke &stroke) const override;
    QString composed(const KeyStroke &deadKey, const KeyStroke &next) const override;
    std::optional<QString> composedAfterComposeKey(const QList<KeyStroke> &keys) const override;
    std::optional<std::uint16_t> levelThreeKey() const override;

    xkb_keymap *keymap() const { return m_keymap; }
    std::uint32_t layoutIndex() const { return m_layoutIndex; }

private:
    XkbLayoutProbe();
    void take(xkb_keymap *keymap, std::uint32_t layoutIndex);
    // A state with the stroke's modifiers applied; null for a key that has no X key code.
    std::unique_ptr<xkb_state, void (*)(xkb_state *)> stateFor(const KeyStroke &stroke) const;
    std::uint32_t keysym(const KeyStroke &stroke) const;
    std::optional<QString> compose(const QList<std::uint32_t> &keysyms) const;

    xkb_context *m_context;
    xkb_compose_table *m_composeTable;
    xkb_keymap *m_keymap = nullptr;
    std::uint32_t m_layoutIndex = 0;
    std::optional<std::uint8_t> m_levelThreeKey;
};
