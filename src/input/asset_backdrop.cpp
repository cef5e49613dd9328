#include "input/asset_backdrop.h"

#include "ui/assets.h"

#include <QPainter>

AssetBackdrop::AssetBackdrop(const QString &assetName, qreal opacity, QWidget *parent)
    : QWidget(parent), m_assetName(assetName), m_opacity(opacity)
{
}

void AssetBackdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawPixmap(rect(), Assets::pixmap(m_assetName, size(), devicePixelRatioF()));
}
