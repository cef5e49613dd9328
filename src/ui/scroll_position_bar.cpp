#include "ui/scroll_position_bar.h"

#include "ui/decorations.h"
#include "ui/shapes.h"

#include <QPainter>

namespace {
constexpr QSizeF arrowSize(8, 6);
constexpr qreal arrowInset = 2;
constexpr qreal capHeight = arrowSize.height() + 2 * (arrowInset + 1);
constexpr int barWidth = int(arrowSize.width() + 2 * arrowInset);
constexpr int thumbAreaInset = 12;
constexpr qreal thumbWidth = 10;
constexpr qreal trackWidth = 3;
} // namespace

ScrollPositionBar::ScrollPositionBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScrollPositionBar::setGeometryOfThumb(const ScrollBarGeometry &geometry)
{
    m_thumb = geometry;
    update();
}

double ScrollPositionBar::thumbAreaHeight(int barHeight)
{
    return std::max(0, barHeight - 2 * thumbAreaInset);
}

QSize ScrollPositionBar::sizeHint() const
{
    return QSize(barWidth, 2 * thumbAreaInset);
}

void ScrollPositionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    const QRectF track(area.center().x() - trackWidth / 2, 0, trackWidth, area.height());
    Decorations::paintGradient(painter, track, Theme::Gradients::hairlineAcross());

    const auto paintCap = [&painter](const QRectF &cap, qreal turns) {
        painter.fillRect(cap, Theme::black);
        QRectF arrow(QPointF(0, 0), arrowSize);
        arrow.moveCenter(cap.center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::gray);
        painter.drawPath(Triangle::path(arrow, turns));
    };
    paintCap(QRectF(0, 0, area.width(), capHeight), 0);
    paintCap(QRectF(0, area.height() - capHeight, area.width(), capHeight), 0.5);

    if (m_thumb.visible) {
        const QRectF thumb(area.center().x() - thumbWidth / 2, thumbAreaInset + m_thumb.thumbTop, thumbWidth,
                           m_thumb.thumbHeight);
        painter.fillRect(thumb, Theme::gray);
    }
}
