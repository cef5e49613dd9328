#pragma once

#include <QPainterPath>
#include <QRectF>

// Apex up: the middle of the top edge, the bottom-leading and the bottom-trailing corner.
// `turns` rotates it clockwise about the frame's centre (0.25 points right, 0.5 down).
struct Triangle {
    static QPainterPath path(const QRectF &frame, qreal turns = 0);
};

// A right-pointing arrow head: bottom-leading corner, middle of the trailing edge,
// top-leading corner. Open when stroked; filled, it closes back to its start.
struct GT {
    static QPainterPath path(const QRectF &frame);
};
