#include "input/qt_key_translation.h"

#include "platform/virtual_key_table.h"
#include "platform/x11_key_translation.h"

#include <QKeyEvent>

std::optional<KeyEvent> keyEventFromQt(const QKeyEvent &event, const LayoutProbe &layout,
                                       std::optional<std::uint32_t> nativeModifiers)
{
    const KeyEvent keyEvent = keyEventFromX(static_cast<std::uint8_t>(event.nativeScanCode()),
                                            nativeModifiers.value_or(event.nativeModifiers()), layout);
    if (VirtualKeyTable::isModifierKey(keyEvent.stroke.keyCode))
        return std::nullopt;
    return keyEvent;
}
