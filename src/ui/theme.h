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
inline constexpr qreal tabHover = 0.1;
inline constexpr qreal cellVeil = 0.1;    // the white veil of hotkey cells    // accent veil of a horizontal tab under the pointer
} // namespace Opacity

// Inner shadows and dark edge lines, where they are darkest.
QColor shadowColor();

// Text that stays readable: the WCAG contrast of a text colour against what is painted
// behind it. Small text needs 4.5:1, text of 18 px and more 3:1.
namespace Contrast {
inline constexpr qreal smallText = 4.5;
inline constexpr qreal largeText = 3.0;
inline constexpr qreal largeTextPixels = 18;

qreal required(qreal pixelSize);
// `color` painted over the opaque `background` (the colour the eye sees).
QColor over(const QColor &color, const QColor &background);
qreal relativeLuminance(const QColor &color);
// The contrast of two colours, 1 to 21; a translucent `text` is first painted over `background`.
qreal ratio(const QColor &text, const QColor &background);
} // namespace Contrast

// `color` at `opacity` as it is named for a text, where that reads on `background`;
// otherwise the same hue, lighter or darker (and opaque) until it reaches the contrast
// its size needs.
QColor readableText(const QColor &color, qreal opacity, const QColor &background, qreal pixelSize);

// What pages paint behind their text, at its lightest.
namespace Backdrops {
// The content background ("content.bg") where it is lightest, with a white game behind
// its slight translucency; the dark panel gradients only ever deepen it.
inline const QColor page = QColor(71, 61, 48);
// The grey box of inline code on a page.
QColor codeBox();
// A vertical tab under the yellow of the chosen or hovered one, where it is strongest.
QColor chosenTab();
// The red of the "!" badge, deep enough for its white mark.
QColor badge();
// A hotkey cell: its faint white veil on the page.
QColor hotkeyCell();
// A text field: its own veil over the shaded box it sits in.
QColor field();
// A timer card at its section colour, where its tint is strongest.
QColor card(const QColor &sectionColor);
} // namespace Backdrops

// The text colours of pages, readable on the backdrop they are painted on.
namespace TextColors {
QColor failure();         // red status lines and refusals, footnote size
QColor failureNote();     // a red note at the dimmed opacity
QColor code();            // inline code on its grey box
QColor secondary();       // footnotes and feedback at the secondary opacity
QColor dimmed();          // notes at the dimmed opacity
QColor success();         // green status lines
QColor placeholder();     // placeholders in text fields
QColor disabled();        // marks of an empty control (a state, not words: 3:1)
QColor tabTitle();        // tab titles, also on the yellow of a chosen or hovered tab
// A footnote on a timer card of `sectionColor`, named `color` at `opacity`.
QColor onCard(const QColor &color, qreal opacity, const QColor &sectionColor);
} // namespace TextColors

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
inline constexpr int chosenMark = 3;      // the accent bar of a chosen tab
} // namespace Metrics

namespace Fonts {
QFont body();
QFont button();
QFont title();     // page and card headings
QFont headline();  // heading bands
QFont footnote();
// The size in pixels a font paints at on the screen.
qreal pixelSize(const QFont &font);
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
