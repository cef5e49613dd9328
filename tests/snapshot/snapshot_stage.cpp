#include "snapshot_stage.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace {
constexpr int margin = 16;

QPainterPath ridge(const QRectF &area, qreal baseline, qreal amplitude, qreal phase)
{
    QPainterPath path(QPointF(area.left(), area.bottom()));
    for (qreal x = area.left(); x <= area.right() + 8; x += 8) {
        const qreal t = (x - area.left()) / area.width();
        const qreal height = amplitude * (0.55 * std::sin(t * 7.1 + phase) + 0.3 * std::sin(t * 17.3 + 2 * phase)
                                          + 0.15 * std::sin(t * 41.0 + phase));
        path.lineTo(x, area.top() + area.height() * baseline - height);
    }
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    return path;
}
} // namespace

SnapshotStage::SnapshotStage(QWidget *subject, const QSize &size)
    : m_subject(subject)
{
    resize(size);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(subject);
}

void SnapshotStage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(38, 52, 64));
    sky.setColorAt(0.55, QColor(92, 78, 60));
    sky.setColorAt(1, QColor(30, 26, 22));
    painter.fillRect(area, sky);

    QRadialGradient sun(QPointF(area.width() * 0.72, area.height() * 0.42), area.width() * 0.45);
    sun.setColorAt(0, QColor(255, 214, 150, 120));
    sun.setColorAt(1, QColor(255, 214, 150, 0));
    painter.fillRect(area, sun);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(58, 66, 70));
    painter.drawPath(ridge(area, 0.58, area.height() * 0.12, 0.4));
    painter.setBrush(QColor(40, 44, 40));
    painter.drawPath(ridge(area, 0.72, area.height() * 0.09, 2.1));
    painter.setBrush(QColor(22, 24, 20));
    painter.drawPath(ridge(area, 0.86, area.height() * 0.06, 4.0));

    QRadialGradient vignette(area.center(), std::max(area.width(), area.height()) * 0.75);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(area, vignette);
}
