#pragma once

#include "ui/theme.h"

#include <QFlags>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;

namespace Decorations {

enum class Edge { Top = 1, Bottom = 2, Leading = 4, Trailing = 8 };
Q_DECLARE_FLAGS(Edges, Edge)
inline constexpr Edges allEdges = Edges(Edge::Top) | Edge::Bottom | Edge::Leading | Edge::Trailing;

// Bands along the inside of a rectangle, `color` at the edge fading to nothing inward.
struct InnerShadow {
    qreal width = Theme::Metrics::panelShadow;
    QColor color = Theme::shadowColor();
    Edges edges = allEdges;
};

// Renders `draw` once per name, size and device pixel ratio and paints the cached
// picture into `rect`; decorations that depend only on their size go through here.
void paintCached(QPainter &painter, const QRect &rect, const QString &name,
                 const std::function<void(QPainter &, const QRectF &)> &draw);

void paintInnerShadow(QPainter &painter, const QRect &rect, const InnerShadow &shadow);

// A gradient whose layer is faded out by the luminance of `mask` (white shows, clear hides).
void paintMaskedGradient(QPainter &painter, const QRect &rect, const GradientRecipe &fill,
                         const GradientRecipe &mask, const QString &name);

void paintGradient(QPainter &painter, const QRectF &rect, const GradientRecipe &recipe);

} // namespace Decorations

Q_DECLARE_OPERATORS_FOR_FLAGS(Decorations::Edges)
