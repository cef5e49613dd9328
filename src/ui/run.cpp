#include "ui/run.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

Run::Run(std::function<void()> block, QObject *parent)
    : QObject(parent), m_block(std::move(block))
{
}

Run::Run(QWidget *watched, std::function<void()> block, QObject *parent)
    : Run(std::move(block), parent ? parent : watched)
{
    watch(watched);
}

void Run::evaluate()
{
    if (m_pending)
        return;
    m_pending = true;
    // The context object drops the call when this Run is gone before it comes.
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        m_block();
    });
}

void Run::watch(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool Run::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        evaluate();
        break;
    default:
        break;
    }
    return false;
}
