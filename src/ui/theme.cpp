#include "ui/theme.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>

QLinearGradient GradientRecipe::over(const QRectF &rect) const
{
    const auto point = [&rect](const QPointF &unit) {
        return QPointF(rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height());
    };
    QLinearGradient gradient(point(start), point(end));
    gradient.setStops(stops);
    return gradient;
}

GradientRecipe GradientRecipe::fading(const QColor &color, QPointF from, QPointF to)
{
    return GradientRecipe{from, to, {{0, color}, {1, Theme::withOpacity(color, 0)}}};
}

namespace Theme {

QColor withOpacity(const QColor &color, qreal opacity)
{
    QColor result = color;
    result.setAlphaF(color.alphaF() * opacity);
    return result;
}

QColor shadowColor()
{
    return withOpacity(black, Opacity::shadow);
}

namespace Contrast {

qreal required(qreal pixelSize)
{
    return pixelSize >= largeTextPixels ? largeText : smallText;
}

QColor over(const QColor &color, const QColor &background)
{
    const qreal alpha = color.alphaF();
    const auto mix = [alpha](float top, float bottom) { return float(alpha * top + (1 - alpha) * bottom); };
    return QColor::fromRgbF(mix(color.redF(), background.redF()), mix(color.greenF(), background.greenF()),
                            mix(color.blueF(), background.blueF()));
}

qreal relativeLuminance(const QColor &color)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

qreal ratio(const QColor &text, const QColor &background)
{
    const qreal first = relativeLuminance(over(text, background));
    const qreal second = relativeLuminance(background);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace Contrast

QColor readableText(const QColor &color, qreal opacity, const QColor &background, qreal pixelSize)
{
    const QColor named = withOpacity(color, opacity);
    const qreal needed = Contrast::required(pixelSize);
    if (Contrast::ratio(named, background) >= needed)
        return named;
    // Lighter on a dark backdrop, darker on a light one: whichever end can reach further.
    const QColor painted = Contrast::over(named, background);
    const float hue = color.hslHueF(), saturation = color.hslSaturationF();
    const bool lighter = Contrast::ratio(white, background) >= Contrast::ratio(black, background);
    float near = painted.lightnessF(), far = lighter ? 1.0f : 0.0f;
    if (Contrast::ratio(QColor::fromHslF(hue, saturation, far), background) < needed)
        return QColor::fromHslF(hue, saturation, far);
    for (int step = 0; step < 24; ++step) {
        const float middle = (near + far) / 2;
        (Contrast::ratio(QColor::fromHslF(hue, saturation, middle), background) >= needed ? far : near) = middle;
    }
    return QColor::fromHslF(hue, saturation, far);
}

namespace Backdrops {

QColor codeBox()
{
    return Contrast::over(withOpacity(gray, 0.5), page);
}

QColor chosenTab()
{
    return Contrast::over(withOpacity(tabYellow, 0.3), page);
}

QColor badge()
{
    // Contrast is symmetric: the red that white reads on is the red made readable on white.
    return readableText(red, 1, white, Fonts::pixelSize(Fonts::footnote()));
}

QColor hotkeyCell()
{
    return Contrast::over(withOpacity(white, Opacity::cellVeil), page);
}

QColor field()
{
    const QColor veil = withOpacity(black, Opacity::shade);
    return Contrast::over(veil, Contrast::over(veil, page));
}

QColor card(const QColor &sectionColor)
{
    return Contrast::over(sectionColor, page);
}

} // namespace Backdrops

namespace TextColors {

namespace {
qreal footnotePixels()
{
    return Fonts::pixelSize(Fonts::footnote());
}
qreal bodyPixels()
{
    return Fonts::pixelSize(Fonts::body());
}
} // namespace

QColor failure() { return readableText(red, 1, Backdrops::page, footnotePixels()); }
QColor failureNote() { return readableText(red, Opacity::dimmed, Backdrops::page, footnotePixels()); }
QColor code() { return readableText(red, 0.8, Backdrops::codeBox(), bodyPixels() * 12 / 13); }
QColor secondary() { return readableText(text, Opacity::secondaryText, Backdrops::page, footnotePixels()); }
QColor dimmed() { return readableText(text, Opacity::dimmed, Backdrops::page, footnotePixels()); }
QColor success() { return readableText(green, 1, Backdrops::page, footnotePixels()); }
QColor placeholder() { return readableText(text, Opacity::placeholder, Backdrops::field(), bodyPixels()); }
QColor tabTitle() { return readableText(text, 1, Backdrops::chosenTab(), bodyPixels()); }
QColor disabled() { return readableText(text, Opacity::disabled, Backdrops::hotkeyCell(), Contrast::largeTextPixels); }

QColor onCard(const QColor &color, qreal opacity, const QColor &sectionColor)
{
    return readableText(color, opacity, Backdrops::card(sectionColor), footnotePixels());
}

} // namespace TextColors

namespace Fonts {

namespace {
QFont withFamilies(const QStringList &families, qreal pointSize, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The text faces lack ⌃ ⌥ ⇧ ⌘ ⏎ (or draw them small), so the project's key symbols come next;
// not first, since a face in front that lacks the letters makes every character a fallback.
const QStringList sansFamilies{QStringLiteral("Nimbus Sans"),
                               QStringLiteral("Liberation Sans"), QStringLiteral("Kettlewick Keys"),
                               QStringLiteral("DejaVu Sans")};
// Headings in a book face, as the game's own interface sets them.
const QStringList headingFamilies{QStringLiteral("P052"), QStringLiteral("URW Palladio L"),
                                  QStringLiteral("Palatino Linotype"), QStringLiteral("DejaVu Serif")};
} // namespace

QFont body() { return withFamilies(sansFamilies, 10); }
QFont button() { return withFamilies(sansFamilies, 10, QFont::DemiBold); }
QFont title() { return withFamilies(headingFamilies, 16, QFont::DemiBold); }
QFont headline() { return withFamilies(headingFamilies, 12, QFont::DemiBold); }
QFont footnote() { return withFamilies(sansFamilies, 8.5); }

qreal pixelSize(const QFont &font)
{
    return QFontInfo(font).pixelSize();
}

} // namespace Fonts

namespace Gradients {

namespace {
const QPointF leading(0, 0.5), trailing(1, 0.5), top(0.5, 0), bottom(0.5, 1), topLeading(0, 0);

GradientRecipe fromTo(QPointF start, QPointF end, std::initializer_list<QGradientStop> stops)
{
    return GradientRecipe{start, end, QGradientStops(stops)};
}
} // namespace

const GradientRecipe &band()
{
    static const GradientRecipe recipe = fromTo(leading, trailing, {{0, withOpacity(black, Opacity::band)},
                                                                     {1, withOpacity(gray, 0)}});
    return recipe;
}

const GradientRecipe &fadeToTrailing()
{
    static const GradientRecipe recipe = fromTo(leading, trailing, {{0, white}, {1, clear}});
    return recipe;
}

const GradientRecipe &fadeToBottom()
{
    static const GradientRecipe recipe = fromTo(top, bottom, {{0, white}, {1, clear}});
    return recipe;
}

const GradientRecipe &fadeOverBottomThird()
{
    static const GradientRecipe recipe = fromTo(top, bottom, {{0, white}, {2.0 / 3.0, white}, {1, clear}});
    return recipe;
}

const GradientRecipe &tabHover()
{
    static const GradientRecipe recipe = fromTo(leading, trailing, {{0, withOpacity(tabYellow, 0.3)},
                                                                     {1, withOpacity(tabYellow, 0)}});
    return recipe;
}

const GradientRecipe &evenTabRow()
{
    static const GradientRecipe recipe = fromTo(leading, trailing, {{0, withOpacity(black, Opacity::band)},
                                                                     {1, withOpacity(black, 0)}});
    return recipe;
}

const GradientRecipe &horizontalTab()
{
    static const GradientRecipe recipe = fromTo(topLeading, bottom, {{0, withOpacity(gray, 0.4)},
                                                                      {1, withOpacity(black, 0)}});
    return recipe;
}

const GradientRecipe &titleTab()
{
    static const GradientRecipe recipe = fromTo(bottom, top, {{0, withOpacity(accent, 0.2)},
                                                               {0.5, withOpacity(accent, 0.01)},
                                                               {1, withOpacity(accent, 0)}});
    return recipe;
}

const GradientRecipe &panelBackground()
{
    static const GradientRecipe recipe = evenTabRow();
    return recipe;
}

const GradientRecipe &hairlineAcross()
{
    static const GradientRecipe recipe = fromTo(leading, trailing, {{0, withOpacity(black, 0)},
                                                                     {0.5, shadowColor()},
                                                                     {1, withOpacity(black, 0)}});
    return recipe;
}

const GradientRecipe &hairlineDown()
{
    static const GradientRecipe recipe = fromTo(top, bottom, {{0, withOpacity(black, 0)},
                                                               {0.5, shadowColor()},
                                                               {1, withOpacity(black, 0)}});
    return recipe;
}

} // namespace Gradients

} // namespace Theme
