#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// The keyboard and the mouse of the test display, worked the way a user works them, through
// xdotool. Key names are X key names ("ctrl", "shift", "F5", "Escape", "Down").
namespace Xdotool {

// Holds the keys down one by one, then releases them in the same order, the way fingers can
// play a combination such as Control, Shift and F5: nothing comes up after the main key.
bool pressCombination(const QStringList &keys);
// Taps each key in turn.
bool tap(const QStringList &keys);
// Moves to `position`, rests there a moment and clicks `button`, holding `heldKey` (for
// example "shift") around the click.
bool click(QPoint position, int button = 1, const QString &heldKey = {});
// Presses the left button at `from`, moves to `to` in a few steps and lets go there.
bool drag(QPoint from, QPoint to);
// Makes `window` the active window and waits until the window manager says it is.
bool activate(quint32 window);

} // namespace Xdotool
