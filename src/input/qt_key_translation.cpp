#include "input/qt_key_translation.h"

#include "platform/virtual_key_table.h"
#include "platform/x11_key_translation.h"

#include <QKeyEvent>

std::optional<KeyEvent> keyEventFromQt(const QKeyEvent &event, const LayoutProbe &layout)
{
    const KeyEvent keyEvent = keyEventFromX(static_cast<std::uint8_t>(event.nativeScanCode()),
                                            event.nativeModifiers(), layout);
    if (VirtualKeyTable::isModifierKey(keyEvent.stroke.keyCode))
        return std::nullopt;
    return keyEvent;
}
