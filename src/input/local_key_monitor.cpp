#include "input/local_key_monitor.h"

#include "input/qt_key_translation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

LocalKeyMonitor::LocalKeyMonitor(const LayoutProbe &layout, QObject *parent) : QObject(parent), m_layout(layout)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool LocalKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // A key event reaches its window first; the widgets it is passed on to only repeat it.
    if (event->type() != QEvent::KeyRelease || !qobject_cast<QWindow *>(watched))
        return false;
    const auto *keyEvent = static_cast<const QKeyEvent *>(event);
    if (keyEvent->isAutoRepeat())
        return false;
    if (const auto translated = keyEventFromQt(*keyEvent, m_layout))
        emit keyReleased(*translated);
    return false;
}
