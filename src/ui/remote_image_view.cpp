#include "ui/remote_image_view.h"

#include "ui/assets.h"
#include "ui/remote_image.h"

#include <QPainter>

RemoteImageView::RemoteImageView(RemoteImage *image, QWidget *parent)
    : QWidget(parent), m_image(image)
{
    image->setParent(this);
    connect(image, &RemoteImage::arrived, this, qOverload<>(&QWidget::update));
}

QSize RemoteImageView::sizeHint() const
{
    if (!m_image->isFallback())
        return m_image->picture().size();
    return Assets::naturalSize(m_image->fallbackName());
}

void RemoteImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap picture = m_image->pixmap(size(), devicePixelRatioF());
    QRect target(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    target.moveCenter(rect().center());
    painter.drawPixmap(target, picture);
}
