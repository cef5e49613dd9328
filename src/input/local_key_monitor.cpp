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
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !qobject_cast<QWindow *>(watched))
        return false;
    const auto *keyEvent = static_cast<const QKeyEvent *>(event);
    if (keyEvent->isAutoRepeat())
        return false;
    if (press) {
        m_modifiersAtPress.insert(keyEvent->nativeScanCode(), keyEvent->nativeModifiers());
        return false;
    }
    // Reported with the modifiers held when the key went down, once per press.
    const auto pressed = m_modifiersAtPress.constFind(keyEvent->nativeScanCode());
    if (pressed == m_modifiersAtPress.cend())
        return false;
    const auto translated = keyEventFromQt(*keyEvent, m_layout, *pressed);
    m_modifiersAtPress.erase(pressed);
    if (translated)
        emit keyReleased(*translated);
    return false;
}
