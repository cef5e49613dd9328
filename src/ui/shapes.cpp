#include "ui/shapes.h"

#include <QTransform>

QPainterPath Triangle::path(const QRectF &frame, qreal turns)
{
    QPainterPath path;
    path.moveTo(frame.center().x(), frame.top());
    path.lineTo(frame.bottomLeft());
    path.lineTo(frame.bottomRight());
    path.closeSubpath();
    if (turns == 0)
        return path;
    const QPointF centre = frame.center();
    QTransform rotation;
    rotation.translate(centre.x(), centre.y());
    rotation.rotate(turns * 360);
    rotation.translate(-centre.x(), -centre.y());
    return rotation.map(path);
}

QPainterPath GT::path(const QRectF &frame)
{
    QPainterPath path;
    path.moveTo(frame.bottomLeft());
    path.lineTo(frame.right(), frame.center().y());
    path.lineTo(frame.topLeft());
    return path;
}
