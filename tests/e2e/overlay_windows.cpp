#include "e2e/overlay_windows.h"

namespace {

constexpr QSize iconSize(32, 32);
constexpr QSize mainMinimumSize(600, 400);

void offer(OverlayWindows::Window &role, quint32 id, const XWindows::State &state)
{
    if (role.id == 0 || (state.viewable && !role.state.viewable))
        role = {id, state};
}

} // namespace

std::optional<OverlayWindows> OverlayWindows::of(const XWindows &display, qint64 processId)
{
    const int screenBottom = display.screenSize().height();
    OverlayWindows found;
    for (quint32 window : display.ofProcess(processId)) {
        const XWindows::State state = display.state(window);
        const QRect &frame = state.geometry;
        if (state.popup)
            continue;
        if (frame == QRect(QPoint(0, 0), iconSize))
            offer(found.icon, window, state);
        else if (frame.x() == 0 && frame.y() + frame.height() >= screenBottom)
            offer(found.strip, window, state);
        else if (frame.width() >= mainMinimumSize.width() && frame.height() >= mainMinimumSize.height())
            offer(found.main, window, state);
        else
            offer(found.watched, window, state);
    }
    if (!found.icon.id || !found.strip.id || !found.watched.id || !found.main.id)
        return std::nullopt;
    return found;
}

QList<bool> OverlayWindows::mapped() const
{
    return {icon.state.viewable, strip.state.viewable, main.state.viewable, watched.state.viewable};
}
