#pragma once

#include <QRect>
#include <QtGlobal>

// Shows a window of another process inside one of this process's native windows, on the
// application's own X connection, so it follows the requests that made the host.
namespace X11WindowEmbedding {

// Puts `window` into `host` at `geometry` (in the host's coordinates), mapped or not.
void place(quint64 window, quint64 host, const QRect &geometry, bool visible);
// Takes `window` out again, unmapped, to the root, so it outlives its host.
void release(quint64 window);

} // namespace X11WindowEmbedding
