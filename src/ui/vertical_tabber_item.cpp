#include "ui/vertical_tabber_item.h"

#include "ui/decorations.h"
#include "ui/shapes.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr int faceWidth = 225;
constexpr int padding = 8;
constexpr QSize chevronSize(6, 12);
constexpr qreal chevronLine = 2.9;
} // namespace

VerticalTabberItem::VerticalTabberItem(QWidget *title, int index, QWidget *parent)
    : Hoverable(parent), m_index(index)
{
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    // The title takes the row up to the chevron, so a badge it ends with sits at the trailing edge.
    layout->addWidget(title, 1);
    layout->addSpacing(padding + chevronSize.width());
    setFixedWidth(faceWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumHeight(chevronSize.height() + 2 * padding);
}

void VerticalTabberItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isChecked() || isHovered())
        Decorations::paintGradient(painter, rect(), Theme::Gradients::tabHover());
    else if (m_index % 2 == 0)
        Decorations::paintGradient(painter, rect(), Theme::Gradients::evenTabRow());
    // The chosen tab is marked apart from the one under the pointer: an accent bar at its
    // leading edge and an accent chevron.
    if (isChecked())
        painter.fillRect(QRect(0, 0, Theme::Metrics::chosenMark, height()), Theme::accent);

    QRectF chevron(QPointF(0, 0), QSizeF(chevronSize));
    chevron.moveCenter(QPointF(width() - padding - chevronSize.width() / 2.0, height() / 2.0));
    QPen pen(isChecked() ? Theme::accent : Theme::withOpacity(Theme::gray, 0.5), chevronLine, Qt::SolidLine,
             Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(GT::path(chevron));
}
