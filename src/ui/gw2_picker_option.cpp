#include "ui/gw2_picker_option.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

GW2PickerOption::GW2PickerOption(QWidget *content, QWidget *parent)
    : Hoverable(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(Theme::Metrics::controlPadding);
    layout->addWidget(content);
    layout->addStretch();
    setCursor(Qt::PointingHandCursor);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GW2PickerOption::paintEvent(QPaintEvent *)
{
    if (!isHovered())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Theme::withOpacity(Theme::accent, Theme::Opacity::hover));
}

void GW2PickerOption::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit chosen();
}
