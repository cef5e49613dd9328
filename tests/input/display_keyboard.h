#pragma once

#include <QList>

// What the test display's keyboard is like now, read over a connection of the caller's own.
namespace DisplayKeyboard {

// The X key codes that are down.
QList<int> keysDown();
// The key symbols of every key code, as the core protocol lists them.
QList<quint32> keyboardMapping();

} // namespace DisplayKeyboard
