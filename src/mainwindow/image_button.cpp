#include "mainwindow/image_button.h"

#include "ui/assets.h"

#include <QPainter>

ImageButton::ImageButton(const QString &image, const QString &hoveredImage, const QSize &imageSize, QWidget *parent)
    : QAbstractButton(parent), m_image(image), m_hoveredImage(hoveredImage), m_imageSize(imageSize)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void ImageButton::setBackground(const QString &image, const QSize &size)
{
    m_background = image;
    m_backgroundSize = size;
    updateGeometry();
}

void ImageButton::setImageOpacity(qreal normal, qreal hovered)
{
    m_opacity = normal;
    m_hoveredOpacity = hovered;
    update();
}

QSize ImageButton::sizeHint() const
{
    return m_imageSize.expandedTo(m_backgroundSize);
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (!m_background.isEmpty()) {
        const QRect area(QPoint((width() - m_backgroundSize.width()) / 2, (height() - m_backgroundSize.height()) / 2),
                         m_backgroundSize);
        painter.drawPixmap(area, Assets::pixmap(m_background, m_backgroundSize, ratio));
    }
    painter.setOpacity(m_hovered ? m_hoveredOpacity : m_opacity);
    const QRect image(QPoint((width() - m_imageSize.width()) / 2, (height() - m_imageSize.height()) / 2), m_imageSize);
    painter.drawPixmap(image, Assets::pixmap(m_hovered ? m_hoveredImage : m_image, m_imageSize, ratio));
}

void ImageButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void ImageButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void ImageButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
    emit hoveredChanged(hovered);
}
