#pragma once

class QWidget;

// Window-manager hints that an overlay window needs beyond what Qt's flags say.
namespace OverlayWindowHints {

// Shows the window on every virtual desktop, and so any native window Qt makes for it later.
// Call before the window is first shown.
void placeOnAllDesktops(QWidget &window);

// Whether a compositing manager runs, so that translucent windows are see-through.
bool compositingManagerRunning();

} // namespace OverlayWindowHints
