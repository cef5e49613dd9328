#include "timers/watch_achievement_button.h"

#include "data/records.h"
#include "ui/assets.h"
#include "ui/decorations.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr int imageSide = 24;
constexpr int horizontalSpace = 3;
constexpr int verticalSpace = 2;
constexpr qreal unwatchedShade = 0.5;
constexpr qreal glowOpacity = 0.2;
constexpr qreal glowInnerRadius = 20;
constexpr qreal glowOuterRadius = 90;
constexpr QSizeF glowFrame{200, 100};
} // namespace

WatchAchievementButton::WatchAchievementButton(const Event &event, Preferences &preferences, QWidget *parent)
    : QAbstractButton(parent), m_name(event.name), m_watchedEvents(preferences)
{
    setToolTip(QStringLiteral("Watch"));
    setAccessibleName(QStringLiteral("Watch ") + event.name);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { m_watchedEvents.toggle(m_name); });
    m_watchedEvents.onChange(this, [this] { showStored(); });
    m_watched = m_watchedEvents.contains(m_name);
}

void WatchAchievementButton::showStored()
{
    const bool watched = m_watchedEvents.contains(m_name);
    if (watched == m_watched)
        return;
    m_watched = watched;
    update();
    emit watchedChanged(watched);
}

QSize WatchAchievementButton::sizeHint() const
{
    return QSize(imageSide + 2 * horizontalSpace, imageSide + 2 * verticalSpace);
}

void WatchAchievementButton::paintGlow(QPainter &painter, const QPointF &bottomCentre)
{
    const QRectF frame(bottomCentre.x() - glowFrame.width() / 2, bottomCentre.y() - glowFrame.height(),
                       glowFrame.width(), glowFrame.height());
    QRadialGradient glow(bottomCentre, glowOuterRadius);
    const QColor orange = Theme::withOpacity(Theme::orange, glowOpacity);
    glow.setColorAt(0, orange);
    glow.setColorAt(glowInnerRadius / glowOuterRadius, orange);
    glow.setColorAt(1, Theme::withOpacity(Theme::orange, 0));
    painter.fillRect(frame, glow);
}

void WatchAchievementButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isDown())
        painter.setOpacity(Theme::Opacity::dimmed);
    const QRect image((width() - imageSide) / 2, (height() - imageSide) / 2, imageSide, imageSide);
    if (!m_watched) {
        const GradientRecipe shade = GradientRecipe::fading(Theme::withOpacity(Theme::black, unwatchedShade),
                                                            {0.5, 0}, {0.5, 1});
        Decorations::paintGradient(painter, image, shade);
    }
    const QString asset = m_watched ? QStringLiteral("watch.active") : QStringLiteral("watch");
    painter.drawPixmap(image, Assets::pixmap(asset, image.size(), devicePixelRatioF()));
}
