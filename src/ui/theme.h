#pragma once

#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QLinearGradient>
#include <QMargins>
#include <QPointF>
#include <QRectF>

// A linear gradient independent of size: start and end are unit points of the
// rectangle it is laid over (0,0 top-leading, 1,1 bottom-trailing).
struct GradientRecipe {
    QPointF start;
    QPointF end;
    QGradientStops stops;

    QLinearGradient over(const QRectF &rect) const;
    // `color` at `from`, fading to nothing at `to`.
    static GradientRecipe fading(const QColor &color, QPointF from, QPointF to);
};

// The one place of the game look: every themed widget paints from these.
namespace Theme {

// The colour asset "color.gw2": a warm amber, the single accent of the interface.
inline const QColor accent = QColor::fromRgbF(0.89f, 0.65f, 0.29f);
// The pale yellow of the chosen and hovered vertical tabs.
inline const QColor tabYellow = QColor::fromRgbF(0.992f, 0.968f, 0.753f);
// The product name in the main window's title.
inline const QColor productTitle = QColor::fromRgbF(0.96f, 0.90f, 0.75f);
inline const QColor black = QColor(0, 0, 0);
inline const QColor white = QColor(255, 255, 255);
inline const QColor gray = QColor(142, 142, 147);
inline const QColor clear = QColor(0, 0, 0, 0);
inline const QColor text = QColor(236, 232, 222);
inline const QColor orange = QColor(255, 149, 0);
inline const QColor red = QColor(255, 69, 58);
inline const QColor green = QColor(48, 209, 88);
// Windows without a compositor cannot be translucent; they paint this instead of clear.
inline const QColor opaqueBackdrop = QColor(16, 15, 14);

// A colour with its alpha multiplied by `opacity`.
QColor withOpacity(const QColor &color, qreal opacity);

namespace Opacity {
inline constexpr qreal pressed = 0.4;
inline constexpr qreal disabled = 0.2;
inline constexpr qreal shade = 0.2;       // the dark veil of panels and fields
inline constexpr qreal shadow = 0.8;      // inner shadows at the edge
inline constexpr qreal band = 0.6;        // heading bands and dark tabs
inline constexpr qreal placeholder = 0.5;
inline constexpr qreal hover = 0.2;       // accent veil under the pointer
inline constexpr qreal border = 0.2;      // accent hairlines
inline constexpr qreal secondaryText = 0.5;
inline constexpr qreal dimmed = 0.6;
} // namespace Opacity

// Inner shadows and dark edge lines, where they are darkest.
QColor shadowColor();

namespace Metrics {
inline constexpr qreal buttonShadow = 1.5;
inline constexpr qreal fieldShadow = 2;
inline constexpr qreal panelShadow = 3;
inline constexpr qreal titleShadow = 4;
inline const QMargins controlPadding{6, 2, 6, 2};
inline constexpr int titlePadding = 8;
inline constexpr int checkBox = 15;
inline constexpr int checkImage = 24;
inline constexpr int checkEdge = 2;
inline constexpr int pickerArrowRoom = 14;
inline constexpr int pickerListOffset = 20;
inline constexpr int spacing = 8;
inline constexpr int panelPadding = 10;
} // namespace Metrics

namespace Fonts {
QFont body();
QFont button();
QFont title();     // page and card headings
QFont headline();  // heading bands
QFont footnote();
} // namespace Fonts

namespace Gradients {
// Heading bands and fold-out headers: dark at the leading end, fading out.
const GradientRecipe &band();
// Masks that fade a layer out: opaque at the start, transparent at the end.
const GradientRecipe &fadeToTrailing();
const GradientRecipe &fadeToBottom();
const GradientRecipe &fadeOverBottomThird();
// Tabbers.
const GradientRecipe &tabHover();
const GradientRecipe &evenTabRow();
const GradientRecipe &horizontalTab();
const GradientRecipe &titleTab();
const GradientRecipe &panelBackground();
// A dark line across its thickness, light at both sides (scroll track, separators).
const GradientRecipe &hairlineAcross();
const GradientRecipe &hairlineDown();
} // namespace Gradients

} // namespace Theme
