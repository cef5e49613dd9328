#include "ui/title_bar.h"

#include "ui/decorations.h"
#include "ui/themed_label.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
GradientRecipe shadowBand(QPointF from, QPointF to)
{
    return GradientRecipe::fading(Theme::shadowColor(), from, to);
}
} // namespace

TitleBar::TitleBar(QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    auto *layout = new QHBoxLayout(this);
    const int padding = Theme::Metrics::titlePadding;
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(content);
    layout->addStretch();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TitleBar::TitleBar(const QString &title, QWidget *parent)
    : TitleBar(themedLabel(title, Theme::Fonts::headline(), Theme::productTitle), parent)
{
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Decorations::paintGradient(painter, rect(), Theme::Gradients::band());
    const int band = int(Theme::Metrics::titleShadow);
    const QRect top(0, 0, width(), band);
    const QRect bottom(0, height() - band, width(), band);
    const QRect leading(0, 0, band, height());
    Decorations::paintMaskedGradient(painter, top, shadowBand({0.5, 0}, {0.5, 1}),
                                     Theme::Gradients::fadeToTrailing(), QStringLiteral("title.top"));
    Decorations::paintMaskedGradient(painter, bottom, shadowBand({0.5, 1}, {0.5, 0}),
                                     Theme::Gradients::fadeToTrailing(), QStringLiteral("title.bottom"));
    Decorations::paintMaskedGradient(painter, leading, shadowBand({0, 0.5}, {1, 0.5}),
                                     Theme::Gradients::fadeToBottom(), QStringLiteral("title.leading"));
}
