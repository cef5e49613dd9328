#pragma once

#include "platform/layout_probe.h"

#include <cstdint>
#include <memory>

struct xkb_keymap;
class X11Connection;

// A layout probe over an xkbcommon keymap: modifiers are applied by pressing their keys in
// a fresh keyboard state, exactly as the X server does with the keys that are sent.
// Option is the right Alt key, which is AltGr (level 3) where the layout has one.
// Only the stroke's modifiers are held; Caps Lock is off and Num Lock on.
class XkbLayoutProbe : public LayoutProbe {
public:
    // The keymap the X server applies to synthetic (XTEST) key events, in its current layout.
    static std::unique_ptr<XkbLayoutProbe> fromDisplay(const X11Connection &connection);
    static std::unique_ptr<XkbLayoutProbe> fromNames(const char *layout, const char *variant = "");

    XkbLayoutProbe(xkb_keymap *keymap, std::uint32_t layoutIndex); // takes the reference
    ~XkbLayoutProbe() override;
    XkbLayoutProbe(const XkbLayoutProbe &) = delete;
    XkbLayoutProbe &operator=(const XkbLayoutProbe &) = delete;

    QString characters(const KeyStroke &stroke) const override;
    xkb_keymap *keymap() const { return m_keymap; }

private:
    xkb_keymap *m_keymap;
    std::uint32_t m_layoutIndex;
};
