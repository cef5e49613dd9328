#include "ui/tabber_panel.h"

#include "ui/decorations.h"

#include <QPainter>
#include <QVBoxLayout>

TabberPanel::TabberPanel(Look look, QWidget *parent)
    : QWidget(parent), m_look(look), m_layout(new QVBoxLayout(this))
{
    const int padding = Theme::Metrics::panelPadding;
    m_layout->setContentsMargins(look == Look::Title ? 0 : padding, padding, padding, padding);
    m_layout->addStretch();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TabberPanel::setContent(QWidget *content)
{
    while (QLayoutItem *item = m_layout->takeAt(0))
        delete item;
    delete m_content;
    m_content = content;
    // Content that can grow fills the panel; any other sits at the top.
    const bool grows = content && content->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
    if (content)
        m_layout->addWidget(content, grows ? 1 : 0);
    if (!grows)
        m_layout->addStretch(1);
}

void TabberPanel::paintEvent(QPaintEvent *)
{
    if (m_look == Look::Title)
        return;
    QPainter painter(this);
    Decorations::paintMaskedGradient(painter, rect(), Theme::Gradients::panelBackground(),
                                     Theme::Gradients::fadeOverBottomThird(), QStringLiteral("panel.background"));
    const int shadow = int(Theme::Metrics::panelShadow);
    const QColor edge = Theme::shadowColor();
    Decorations::paintMaskedGradient(painter, QRect(0, 0, shadow, height()),
                                     GradientRecipe::fading(edge, {0, 0.5}, {1, 0.5}),
                                     Theme::Gradients::fadeToBottom(), QStringLiteral("panel.leading"));
    if (m_look == Look::Vertical)
        Decorations::paintMaskedGradient(painter, QRect(0, 0, width(), shadow),
                                         GradientRecipe::fading(edge, {0.5, 0}, {0.5, 1}),
                                         Theme::Gradients::fadeToTrailing(), QStringLiteral("panel.top"));
}
