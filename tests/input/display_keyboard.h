#pragma once

#include <QList>

// What the test display's keyboard is like now, read over a connection of the caller's own.
namespace DisplayKeyboard {

// The X key codes that are down.
QList<int> keysDown();
// The key symbols of every key code, as the core protocol lists them.
QList<quint32> keyboardMapping();
// Makes the layout of index `group` of the keymap the one in use, as a desktop's layout
// switcher does: by locking the keyboard's group (xdotool puts the group back after each key
// it sends). False when the X server does not take it; the change is made when it returns.
bool lockGroup(int group);

} // namespace DisplayKeyboard
