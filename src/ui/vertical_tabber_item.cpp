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
    layout->addWidget(title);
    layout->addStretch();
    layout->addSpacing(chevronSize.width());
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

    QRectF chevron(QPointF(0, 0), QSizeF(chevronSize));
    chevron.moveCenter(QPointF(width() - padding - chevronSize.width() / 2.0, height() / 2.0));
    QPen pen(Theme::withOpacity(Theme::gray, 0.5), chevronLine, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(GT::path(chevron));
}
