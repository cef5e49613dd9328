#include "app/frame_autosave.h"

#include "app/preferences.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {
constexpr int settleMilliseconds = 300; // a drag moves the window many times a second
}

FrameAutosave::FrameAutosave(QWidget &window, const QString &name, Preferences &preferences)
    : QObject(&window), m_window(window), m_key(QStringLiteral("window.%1.frame").arg(name)), m_preferences(preferences)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &FrameAutosave::save);
    window.installEventFilter(this);
}

bool FrameAutosave::restore()
{
    const QStringList parts = m_preferences.string(m_key).split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    std::array<qint64, 4> numbers{};
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        numbers[index] = parts[index].toInt(&ok); // a window's frame fits in int, or it is no frame
        if (!ok)
            return false;
    }
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    // A frame saved on a screen that is gone would put the window out of reach, and one
    // larger than every screen costs the X server its memory and the start its seconds.
    const std::optional<QRect> frame = fittedToScreens(numbers[0], numbers[1], numbers[2], numbers[3], screens);
    if (!frame)
        return false;
    m_window.setGeometry(*frame);
    return true;
}

std::optional<QRect> FrameAutosave::fittedToScreens(qint64 x, qint64 y, qint64 width, qint64 height,
                                                    const QList<QRect> &screens)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // Overlaps in 64 bits: the stored numbers may be anything up to the ends of int.
    const auto overlap = [&](const QRect &screen) {
        const qint64 left = std::max<qint64>(x, screen.left());
        const qint64 right = std::min<qint64>(x + width, qint64(screen.left()) + screen.width());
        const qint64 top = std::max<qint64>(y, screen.top());
        const qint64 bottom = std::min<qint64>(y + height, qint64(screen.top()) + screen.height());
        return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
    };
    const auto best = std::max_element(screens.begin(), screens.end(),
                                       [&](const QRect &a, const QRect &b) { return overlap(a) < overlap(b); });
    if (best == screens.end() || overlap(*best) == 0)
        return std::nullopt;
    const QRect &screen = *best;
    const int fittedWidth = int(std::min<qint64>(width, screen.width()));
    const int fittedHeight = int(std::min<qint64>(height, screen.height()));
    const int fittedX = int(std::clamp<qint64>(x, screen.left(), qint64(screen.left()) + screen.width() - fittedWidth));
    const int fittedY = int(std::clamp<qint64>(y, screen.top(), qint64(screen.top()) + screen.height() - fittedHeight));
    return QRect(fittedX, fittedY, fittedWidth, fittedHeight);
}

bool FrameAutosave::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && m_window.isVisible())
        m_settle.start();
    return false;
}

void FrameAutosave::save()
{
    const QRect frame = m_window.geometry();
    m_preferences.setString(m_key, QStringLiteral("%1 %2 %3 %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
}
