#include "ui/decorations.h"

#include <QPainter>
#include <QPixmapCache>

namespace Decorations {

void paintCached(QPainter &painter, const QRect &rect, const QString &name,
                 const std::function<void(QPainter &, const QRectF &)> &draw)
{
    if (rect.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("kw.%1.%2x%3@%4").arg(name).arg(rect.width()).arg(rect.height()).arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter layer(&picture);
        layer.setRenderHint(QPainter::Antialiasing);
        draw(layer, QRectF(QPointF(0, 0), QSizeF(rect.size())));
        layer.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(rect.topLeft(), picture);
}

namespace {

void drawInnerShadow(QPainter &painter, const QRectF &rect, const InnerShadow &shadow)
{
    const qreal width = shadow.width;
    const auto band = [&](Edge edge, const QRectF &area, QPointF start, QPointF end) {
        if (shadow.edges.testFlag(edge))
            painter.fillRect(area, GradientRecipe::fading(shadow.color, start, end).over(area));
    };
    band(Edge::Top, QRectF(rect.left(), rect.top(), rect.width(), width), {0.5, 0}, {0.5, 1});
    band(Edge::Bottom, QRectF(rect.left(), rect.bottom() - width, rect.width(), width), {0.5, 1}, {0.5, 0});
    band(Edge::Leading, QRectF(rect.left(), rect.top(), width, rect.height()), {0, 0.5}, {1, 0.5});
    band(Edge::Trailing, QRectF(rect.right() - width, rect.top(), width, rect.height()), {1, 0.5}, {0, 0.5});
}

} // namespace

void paintInnerShadow(QPainter &painter, const QRect &rect, const InnerShadow &shadow)
{
    const QString name = QStringLiteral("shadow.%1.%2.%3")
                             .arg(shadow.width)
                             .arg(shadow.color.rgba(), 0, 16)
                             .arg(int(shadow.edges));
    paintCached(painter, rect, name, [&shadow](QPainter &layer, const QRectF &area) {
        layer.setRenderHint(QPainter::Antialiasing, false);
        drawInnerShadow(layer, area, shadow);
    });
}

void paintMaskedGradient(QPainter &painter, const QRect &rect, const GradientRecipe &fill,
                         const GradientRecipe &mask, const QString &name)
{
    paintCached(painter, rect, name, [&fill, &mask](QPainter &layer, const QRectF &area) {
        layer.fillRect(area, fill.over(area));
        layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layer.fillRect(area, mask.over(area));
    });
}

void paintGradient(QPainter &painter, const QRectF &rect, const GradientRecipe &recipe)
{
    painter.fillRect(rect, recipe.over(rect));
}

} // namespace Decorations
