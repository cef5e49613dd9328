#include "timers/bestiary_race_card.h"

#include "ui/remote_image.h"
#include "ui/remote_image_view.h"
#include "ui/themed_label.h"

#include <QMouseEvent>

namespace {

constexpr qreal tintOpacity = 0.5;

QWidget *picture(const BeastRace &race, bool unlocked, const RemoteImageSources &images)
{
    if (!unlocked)
        return new RemoteImageView(new RemoteImage(QStringLiteral("achievement.lock")));
    return new RemoteImageView(
        loadRemoteImage(images, QStringLiteral("404"), race.icon, ImageCacheMode::Process));
}

QWidget *line(const QString &text, const QFont &font)
{
    QLabel *label = themedLabel(text, font);
    label->setWordWrap(true);
    return label;
}

AchievementBlockContent cardContent(const BeastRace &race, bool unlocked, const RemoteImageSources &images)
{
    return {
        .image = picture(race, unlocked, images),
        .firstLine = line(race.id, Theme::Fonts::title()),
        .secondLine = line(unlocked ? race.description : race.unlock_txt, Theme::Fonts::body()),
        .footer = nullptr,
        .color = Theme::withOpacity(unlocked ? Theme::green : Theme::gray, tintOpacity),
        .height = BestiaryRaceCard::cardHeight,
        .completition = unlocked ? 1 : 0,
    };
}

} // namespace

bool isRaceUnlocked(const BeastRace &race, const CompletionMap &progress)
{
    if (!race.unlock || progress.isEmpty())
        return false;
    const auto record = progress.constFind(*race.unlock);
    return record != progress.cend() && record->done;
}

BestiaryRaceCard::BestiaryRaceCard(const BeastRace &race, bool unlocked, const RemoteImageSources &images,
                                   QWidget *parent)
    : AchievementBlock(cardContent(race, unlocked, images), parent)
    , m_race(race)
{
    setCursor(Qt::PointingHandCursor);
}

void BestiaryRaceCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    AchievementBlock::mouseReleaseEvent(event);
}
