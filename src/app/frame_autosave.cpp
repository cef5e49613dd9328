#include "app/frame_autosave.h"

#include "app/preferences.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
    const QRect frame(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
    // A frame saved on a screen that is gone would put the window out of reach.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(frame)) {
            m_window.setGeometry(frame);
            return true;
        }
    }
    return false;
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
