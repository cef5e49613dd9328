#include "ui/horizontal_tabber_item.h"

#include "ui/decorations.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr int titlePadding = 5;
constexpr int sidePadding = 10;
constexpr int bottomPadding = 2;
constexpr int outerMargin = 2;
constexpr int edgeLine = 2;
constexpr int titleEdgeLine = 1;

QColor lightEdge()
{
    return Theme::withOpacity(Theme::white, Theme::Opacity::shadow);
}
} // namespace

HorizontalTabberItem::HorizontalTabberItem(QWidget *title, bool titleMode, QWidget *parent)
    : Hoverable(parent), m_titleMode(titleMode)
{
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(outerMargin + sidePadding + titlePadding, titlePadding,
                               outerMargin + sidePadding + titlePadding, titlePadding + bottomPadding);
    layout->addWidget(title);
    if (titleMode)
        layout->addStretch();
    setSizePolicy(titleMode ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HorizontalTabberItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect().adjusted(outerMargin, 0, -outerMargin, 0);
    m_titleMode ? paintTitle(painter, face) : paintNormal(painter, face);
    if (isHovered() && !isChecked())
        painter.fillRect(face, Theme::withOpacity(Theme::accent, Theme::Opacity::tabHover));
}

void HorizontalTabberItem::paintNormal(QPainter &painter, const QRect &face)
{
    if (isChecked()) {
        painter.fillRect(face, Theme::withOpacity(Theme::black, Theme::Opacity::band));
        const QRectF leading(face.left(), face.top(), edgeLine, face.height());
        const QRectF trailing(face.right() + 1 - edgeLine, face.top(), edgeLine, face.height());
        painter.fillRect(leading, GradientRecipe::fading(lightEdge(), {0, 0.5}, {1, 0.5}).over(leading));
        painter.fillRect(trailing, GradientRecipe::fading(lightEdge(), {1, 0.5}, {0, 0.5}).over(trailing));
        return;
    }
    Decorations::paintGradient(painter, face, Theme::Gradients::horizontalTab());
    const QRectF bottom(face.left(), face.bottom() + 1 - edgeLine, face.width(), edgeLine);
    painter.fillRect(bottom, GradientRecipe::fading(lightEdge(), {0.5, 1}, {0.5, 0}).over(bottom));
}

void HorizontalTabberItem::paintTitle(QPainter &painter, const QRect &face)
{
    if (isChecked())
        Decorations::paintGradient(painter, face, Theme::Gradients::titleTab());
    const QRectF leading(face.left(), face.top(), titleEdgeLine, face.height());
    const QRectF trailing(face.right() + 1 - titleEdgeLine, face.top(), titleEdgeLine, face.height());
    const GradientRecipe upwards = GradientRecipe::fading(Theme::shadowColor(), {0.5, 1}, {0.5, 0});
    painter.fillRect(leading, upwards.over(leading));
    painter.fillRect(trailing, upwards.over(trailing));
    const QRect bottom(face.left(), face.bottom() + 1 - edgeLine, face.width(), edgeLine);
    painter.fillRect(bottom, Theme::shadowColor());
    if (isChecked())
        painter.fillRect(bottom, Theme::accent);
}
