#include "mainwindow/notification_badge.h"

#include "ui/theme.h"

#include <QPainter>

namespace {
constexpr int minimumSide = 16;
}

NotificationBadge::NotificationBadge(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMinimumSize(minimumSide, minimumSide);
}

void NotificationBadge::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

QSize NotificationBadge::sizeHint() const
{
    const int side = qMax(minimumSide, fontMetrics().height() + 2);
    return {side, side};
}

void NotificationBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const qreal side = qMin(width(), height()) - 1;
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(QPen(Theme::black, 1));
    painter.setBrush(Theme::Backdrops::badge());
    painter.drawEllipse(circle);
    QFont font = Theme::Fonts::footnote();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Theme::white);
    painter.drawText(circle, Qt::AlignCenter, m_text);
}
