#include "input/shift_tracker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

ShiftTracker::ShiftTracker(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool ShiftTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Each input event reaches its window first; the widgets it is passed on to only repeat it.
    if (!qobject_cast<QWindow *>(watched))
        return false;
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (isKey && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift)
        m_pressed = event->type() == QEvent::KeyPress;
    else if (event->isInputEvent())
        m_pressed = static_cast<QInputEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier);
    return false;
}
