#pragma once

// Makes the layout of index `group` of the keymap the one in use, as a desktop's layout
// switcher does: by locking the keyboard's group (xdotool puts the group back after each key
// it sends). False when the X server does not take it.
bool lockKeyboardGroup(int group);
