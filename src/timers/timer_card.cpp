#include "timers/timer_card.h"

#include "data/done_today.h"
#include "data/timeline.h"
#include "input/waypoint_button.h"
#include "timers/achievement_block.h"
#include "timers/hairline_separator.h"
#include "timers/occurrence_minutes.h"
#include "timers/reward_icons.h"
#include "timers/watch_achievement_button.h"
#include "ui/assets.h"
#include "ui/remote_image.h"
#include "ui/remote_image_view.h"
#include "ui/themed_label.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int rewardSide = 20;
constexpr int lineSpacing = 6;
constexpr qreal lfgOpacity = 0.6;
constexpr qreal doneTintOpacity = 0.35;
constexpr qreal checkShare = 0.6; // of the picture's side
constexpr qreal donePictureOpacity = 0.45;

QHBoxLayout *rowOf(QWidget *holder, int spacing)
{
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

QLabel *rewardLabel(const RewardIcon &icon, qreal devicePixelRatio)
{
    auto *label = new QLabel;
    label->setPixmap(Assets::pixmap(icon.asset, {rewardSide, rewardSide}, devicePixelRatio));
    label->setToolTip(icon.tooltip);
    return label;
}

// The check mark of an event done today, centred over the card's picture.
class CheckMark : public QWidget {
public:
    CheckMark() { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int side = int(std::min(width(), height()) * checkShare);
        QPainter painter(this);
        painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side),
                           Assets::pixmap(QStringLiteral("check"), {side, side}, devicePixelRatioF()));
    }
};

// The picture faded under the check mark, which would not stand out on a golden emblem.
QWidget *checkedPicture(QWidget *picture)
{
    auto *fade = new QGraphicsOpacityEffect(picture);
    fade->setOpacity(donePictureOpacity);
    picture->setGraphicsEffect(fade);
    auto *checked = new QWidget;
    auto *layout = new QGridLayout(checked);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture, 0, 0);
    layout->addWidget(new CheckMark, 0, 0);
    return checked;
}

} // namespace

TimerCard::TimerCard(const TimelineEvent &occurrence, const CompletionMap &completions,
                     const TimerCardServices &services, QWidget *parent)
    : QWidget(parent),
      m_occurrence(occurrence),
      m_doneToday(services.doneToday && services.doneToday->isDone(occurrence.event))
{
    RemoteImage *icon = loadRemoteImage({services.network, services.preferences}, QStringLiteral("404"),
                                        occurrence.event.icon, ImageCacheMode::Persistent);
    QWidget *picture = new RemoteImageView(icon);
    const QColor color = occurrence.event.backgroundColor();
    auto *block = new AchievementBlock({
        .image = m_doneToday ? checkedPicture(picture) : picture,
        .firstLine = firstLine(),
        .secondLine = secondLine(),
        .footer = footer(completions, services),
        .color = m_doneToday ? Theme::withOpacity(color, color.alphaF() * doneTintOpacity) : color,
        .height = cardHeight,
        .completition = 1,
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(block);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_watch, &WatchAchievementButton::watchedChanged, this, qOverload<>(&QWidget::update));
    colourTimes(false);
}

QWidget *TimerCard::firstLine() const
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, lineSpacing);
    row->addWidget(themedLabel(m_occurrence.event.name, Theme::Fonts::button()), 0, Qt::AlignBaseline);
    row->addWidget(themedLabel(m_occurrence.sectionName, Theme::Fonts::footnote(),
                               Theme::TextColors::onCard(Theme::text, Theme::Opacity::secondaryText,
                                                         m_occurrence.event.backgroundColor())),
                   0, Qt::AlignBaseline);
    row->addStretch();
    return line;
}

QWidget *TimerCard::secondLine()
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, lineSpacing + 2);
    m_startTime = themedLabel(startTime(m_occurrence), Theme::Fonts::title());
    row->addWidget(m_startTime, 0, Qt::AlignBaseline);
    if (m_occurrence.event.lfg) {
        m_lfgText = themedLabel(QStringLiteral("get there by %1 to LFG").arg(lfgTime(m_occurrence)),
                                Theme::Fonts::footnote());
        row->addWidget(m_lfgText, 0, Qt::AlignBaseline);
    }
    row->addStretch();
    return line;
}

QWidget *TimerCard::footer(const CompletionMap &completions, const TimerCardServices &services)
{
    auto *footer = new QWidget;
    QHBoxLayout *row = rowOf(footer, 0);
    if (const std::optional<QString> &chatLink = m_occurrence.event.chatlink) {
        m_waypoint = new WaypointButton(*chatLink, services.clipboardManager, services.preferences);
        row->addWidget(m_waypoint);
        row->addWidget(verticalSeparator());
    }
    const QList<RewardIcon> icons = rewardIcons(m_occurrence.event, completions);
    if (!icons.isEmpty()) {
        auto *rewards = new QWidget;
        QHBoxLayout *rewardRow = rowOf(rewards, 4);
        rewardRow->setContentsMargins(lineSpacing, 0, 0, 0);
        for (const RewardIcon &icon : icons) {
            m_rewards << rewardLabel(icon, devicePixelRatioF());
            rewardRow->addWidget(m_rewards.last(), 0, Qt::AlignVCenter);
        }
        row->addWidget(rewards, 0, Qt::AlignVCenter);
    }
    row->addStretch();
    m_watch = new WatchAchievementButton(m_occurrence.event, services.preferences);
    row->addWidget(m_watch);
    return footer;
}

void TimerCard::showMinute(int minutes)
{
    const bool gathering = gatheringMinute(m_occurrence) <= minutes;
    if (gathering != m_gathering)
        colourTimes(gathering);
}

void TimerCard::colourTimes(bool gathering)
{
    m_gathering = gathering;
    setTextColor(*m_startTime, gathering ? Theme::orange : Theme::text);
    if (m_lfgText)
        setTextColor(*m_lfgText, Theme::TextColors::onCard(gathering ? Theme::red : Theme::text, lfgOpacity,
                                                           m_occurrence.event.backgroundColor()));
}

void TimerCard::paintEvent(QPaintEvent *)
{
    if (!m_watch->isWatched())
        return;
    QPainter painter(this);
    const QRect button(m_watch->mapTo(this, QPoint(0, 0)), m_watch->size());
    WatchAchievementButton::paintGlow(painter, QPointF(button.center().x() + 0.5, button.bottom() + 1));
}
