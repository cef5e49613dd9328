#include "ui/theme.h"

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

const QStringList sansFamilies{QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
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
