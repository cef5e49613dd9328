#include "timers/hairline_separator.h"

#include "ui/decorations.h"

#include <QPainter>

HairlineSeparator::HairlineSeparator(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_orientation(orientation)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void HairlineSeparator::paint(QPainter &painter, const QRect &rect, Qt::Orientation orientation)
{
    // The gradient runs across the line's thickness: top to bottom for a horizontal line.
    const GradientRecipe &across = orientation == Qt::Horizontal ? Theme::Gradients::hairlineDown()
                                                                 : Theme::Gradients::hairlineAcross();
    Decorations::paintGradient(painter, rect, across);
}

void HairlineSeparator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), m_orientation);
}

HairlineSeparator *horizontalSeparator(QWidget *parent)
{
    return new HairlineSeparator(Qt::Horizontal, parent);
}

HairlineSeparator *verticalSeparator(QWidget *parent)
{
    return new HairlineSeparator(Qt::Vertical, parent);
}
