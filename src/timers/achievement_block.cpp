#include "timers/achievement_block.h"

#include "timers/hairline_separator.h"
#include "ui/decorations.h"
#include "ui/shadow_inset.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int lineTrailingSpace = 10;
constexpr qreal glowInnerRadius = 15;
constexpr qreal glowOuterRadius = 70;
constexpr qreal glowOpacity = 0.8;
constexpr qreal footerShade = 0.2;

// The face of a card: the tint and the glow behind the picture when highlighted.
class CardFace : public QWidget {
public:
    CardFace(const AchievementBlock &block) : m_block(block) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_block.isHighlighted())
            return;
        QPainter painter(this);
        const QColor color = m_block.color();
        const QPointF glowCentre = QRectF(m_block.image()->geometry()).center();
        const QString name = QStringLiteral("achievement.block.%1.%2x%3")
                                 .arg(color.rgba(), 0, 16)
                                 .arg(glowCentre.x())
                                 .arg(glowCentre.y());
        Decorations::paintCached(painter, rect(), name, [color, glowCentre](QPainter &layer, const QRectF &area) {
            // The tint is gone halfway along the diagonal.
            const GradientRecipe tint{{0, 0}, {1, 1}, {{0, color}, {0.5, Theme::withOpacity(color, 0)}}};
            Decorations::paintGradient(layer, area, tint);
            QRadialGradient glow(glowCentre, glowOuterRadius);
            glow.setColorAt(0, Theme::withOpacity(Theme::white, glowOpacity));
            glow.setColorAt(glowInnerRadius / glowOuterRadius, Theme::withOpacity(Theme::white, glowOpacity));
            glow.setColorAt(1, Theme::withOpacity(color, 0));
            layer.fillRect(area, glow);
        });
    }

private:
    const AchievementBlock &m_block;
};

// The footer on a shade that deepens toward the trailing side, under a hairline.
class FooterBand : public QWidget {
public:
    explicit FooterBand(QWidget *footer)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 1, 0, 0); // the hairline's row
        layout->addWidget(footer);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const GradientRecipe shade{{0, 0.5}, {1, 0.5}, {{0, Theme::withOpacity(Theme::black, 0)},
                                                         {1, Theme::withOpacity(Theme::black, footerShade)}}};
        Decorations::paintGradient(painter, rect(), shade);
        HairlineSeparator::paint(painter, QRect(0, 0, width(), 1), Qt::Horizontal);
    }
};

void fade(QWidget *line, qreal opacity)
{
    if (opacity >= 1.0)
        return;
    auto *effect = new QGraphicsOpacityEffect(line);
    effect->setOpacity(opacity);
    line->setGraphicsEffect(effect);
}

} // namespace

AchievementBlock::AchievementBlock(const AchievementBlockContent &content, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    auto *face = new CardFace(*this);
    auto *row = new QHBoxLayout(face);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (content.height) {
        const int side = *content.height - 2 * pictureMargin;
        content.image->setFixedSize(side, side);
    }
    auto *picture = new QVBoxLayout;
    picture->setContentsMargins(pictureMargin, pictureMargin, pictureMargin, pictureMargin);
    picture->addWidget(content.image, 0, Qt::AlignCenter);
    row->addLayout(picture);

    auto *lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, lineTrailingSpace, 0);
    lines->setSpacing(2);
    for (QWidget *line : {content.firstLine, content.secondLine}) {
        fade(line, lineOpacity());
        lines->addWidget(line);
    }
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addStretch();
    column->addLayout(lines);
    if (content.footer)
        column->addWidget(new FooterBand(content.footer));
    else
        column->addStretch();
    row->addLayout(column, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ShadowInset(face, Theme::Metrics::panelShadow));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}
