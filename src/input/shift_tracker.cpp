#include "input/shift_tracker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

ShiftTracker::ShiftTracker(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

namespace {

// A Shift-click is decided where the button went down: a Shift let go before the button (or a
// release that a busy window manager held back until after the Shift's) still counts.
bool isButtonDown(const QEvent &event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

} // namespace

bool ShiftTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Each input event reaches its window first; the widgets it is passed on to only repeat it.
    if (!qobject_cast<QWindow *>(watched))
        return false;
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (isKey && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift)
        m_pressed = event->type() == QEvent::KeyPress;
    else if (isKey || isButtonDown(*event))
        m_pressed = static_cast<QInputEvent *>(event)->modifiers().testFlag(Qt::ShiftModifier);
    return false;
}
