#include "timers/reminders.h"

#include "data/done_today.h"
#include "data/timeline.h"
#include "data/timeline_clock.h"
#include "platform/desktop_notifier.h"
#include "platform/event_sound_player.h"
#include "timers/occurrence_minutes.h"
#include "timers/watch_urgency.h"

namespace {

const QStringList remindMeTexts{"off", "gathering", "start", "both"}; // in the order of RemindMe

// Sounds of the freedesktop theme: a call to gather, then the alarm for the start.
QString soundOf(WatchUrgency urgency)
{
    return urgency == WatchUrgency::startingNow ? QStringLiteral("alarm-clock-elapsed")
                                                : QStringLiteral("message-new-instant");
}

QString bodyOf(const TimelineEvent &occurrence, WatchUrgency urgency)
{
    QString body = urgencyTooltip(urgency) + QStringLiteral(" · starts at ") + startTime(occurrence);
    if (occurrence.event.lfg)
        body += QStringLiteral(" · get there by ") + lfgTime(occurrence);
    return body;
}

// Names an occurrence for good: its section, its event and the minute (since 1970) it gathers.
QString occurrenceKey(const TimelineEvent &occurrence, qint64 utcGatheringMinute)
{
    return QString::number(utcGatheringMinute) + QLatin1Char(' ') + occurrence.sectionName + QStringLiteral(" / ")
           + occurrence.event.name;
}

} // namespace

RemindMe remindMeFromText(const QString &stored)
{
    const qsizetype index = remindMeTexts.indexOf(stored);
    return RemindMe(index < 0 ? remindMeTexts.indexOf(Settings::timerRemindMe.defaultValue) : index);
}

QString remindMeText(RemindMe remindMe)
{
    return remindMeTexts.at(int(remindMe));
}

Reminders::Reminders(const Timeline &timeline, Preferences &preferences, const TimelineClock &clock,
                     DesktopNotifier &notifier, EventSoundPlayer &sounds, const DoneToday *doneToday,
                     QObject *parent)
    : QObject(parent),
      m_timeline(timeline),
      m_preferences(preferences),
      m_clock(clock),
      m_notifier(notifier),
      m_sounds(sounds),
      m_doneToday(doneToday),
      m_watchedEvents(preferences),
      m_announced(preferences)
{
    countFromNow();
    m_watchedEvents.onChange(this, [this] { countFromNow(); });
    BoundSetting<QString>(preferences, Settings::timerRemindMe).onChange(this, [this] { countFromNow(); });
    connect(&m_tick, &QTimer::timeout, this, &Reminders::check);
    m_tick.start(std::chrono::seconds(1));
}

void Reminders::check()
{
    const RemindMe remindMe = remindMeFromText(m_preferences.value(Settings::timerRemindMe));
    const QStringList watched = m_watchedEvents.names();
    if (remindMe == RemindMe::off || watched.isEmpty())
        return;
    const int minutes = timelineNow(m_clock);
    const qint64 utcMinute = utcMinuteNow();
    // The same instant on the timeline's scale, which may have moved on to a new day since.
    const int sinceMinute = minutes - int(utcMinute - m_sinceUtcMinute);
    for (const TimelineEvent *upcoming : m_timeline.upcomingEvents(minutes, true, m_preferences)) {
        const TimelineEvent &occurrence = *upcoming;
        if (!watched.contains(occurrence.event.name) || (m_doneToday && m_doneToday->isHidden(occurrence.event)))
            continue;
        const std::optional<ReminderMoment> moment = dueMoment(occurrence, minutes, sinceMinute, remindMe);
        if (!moment)
            continue;
        const qint64 utcGatheringMinute = utcMinute + gatheringMinute(occurrence) - minutes;
        const QString key = occurrenceKey(occurrence, utcGatheringMinute);
        const std::optional<AnnouncedReminders::Entry> announced = m_announced.find(key);
        if (announced && announced->moment >= *moment)
            continue;
        m_announced.record(key, utcGatheringMinute, *moment);
        remind(occurrence, minutes, key, announced ? announced->notificationId : 0);
    }
}

// The later of the asked-for moments that has come since the reminders began to count. An event
// without lead time gathers and starts in the same minute: it is reminded of once.
std::optional<ReminderMoment> Reminders::dueMoment(const TimelineEvent &occurrence, int minutes, int sinceMinute,
                                                   RemindMe remindMe) const
{
    const WatchUrgency now = watchUrgency(occurrence, minutes);
    const WatchUrgency before = watchUrgency(occurrence, sinceMinute - 1);
    const auto hasCome = [now, before](WatchUrgency moment) { return now >= moment && before < moment; };
    if ((remindMe == RemindMe::atStart || remindMe == RemindMe::both) && hasCome(WatchUrgency::startingNow))
        return ReminderMoment::start;
    if ((remindMe == RemindMe::atGathering || remindMe == RemindMe::both) && hasCome(WatchUrgency::timeToLfg))
        return ReminderMoment::gathering;
    return std::nullopt;
}

// The text and the sound say how close the occurrence is now, which for an event without lead
// time is its start also when only its gathering was asked for.
void Reminders::remind(const TimelineEvent &occurrence, int minutes, const QString &key, quint32 replacesId)
{
    const WatchUrgency urgency = watchUrgency(occurrence, minutes);
    const QString sound = m_preferences.value(Settings::timerPlaySound) ? soundOf(urgency) : QString();
    const DesktopNotification notification{occurrence.event.name, bodyOf(occurrence, urgency), sound, replacesId};
    // Sent now it would stack beside the one still on its way: it replaces that one once known.
    if (m_unanswered.contains(key))
        m_unanswered.insert(key, notification);
    else
        show(key, notification);
}

void Reminders::show(const QString &key, const DesktopNotification &notification)
{
    m_unanswered.insert(key, std::nullopt);
    const QString sound = notification.soundName;
    m_notifier.show(notification, this, [this, key, sound](std::optional<ShownNotification> shown) {
        if (shown)
            m_announced.setNotificationId(key, shown->id);
        // Where the desktop plays no sound hints, or shows no notifications at all.
        if (!sound.isEmpty() && !(shown && shown->playsSound))
            m_sounds.play(sound);
        if (std::optional<DesktopNotification> replacing = m_unanswered.take(key)) {
            if (shown)
                replacing->replacesId = shown->id;
            show(key, *replacing);
        }
    });
}

qint64 Reminders::utcMinuteNow() const
{
    return m_clock.now().toSecsSinceEpoch() / 60;
}

void Reminders::countFromNow()
{
    m_sinceUtcMinute = utcMinuteNow();
}
