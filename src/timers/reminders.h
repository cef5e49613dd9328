#pragma once

#include "platform/desktop_notifier.h"
#include "timers/announced_reminders.h"
#include "timers/watched_events.h"

#include <QHash>
#include <QObject>
#include <QTimer>

class DoneToday;
class EventSoundPlayer;
class Timeline;
class TimelineClock;
struct TimelineEvent;

// What the player asked to be reminded of ("timer.remindMe"), in the order of its picker.
enum class RemindMe { off, atGathering, atStart, both };

RemindMe remindMeFromText(const QString &stored); // what is not one of the texts reads as the default
QString remindMeText(RemindMe remindMe);

// Tells the player, without a look at the overlay, when a watched event's group gathers (the
// minute the watched-events window turns it orange) and when it starts (red): a desktop
// notification with the event's name and times, which the start replaces rather than stacks,
// and a sound of the desktop's theme ("timer.playSound") that it plays itself unless the
// notification service does. One reminder per occurrence and moment, also across a restart;
// none for a moment that came before the application started or before the player changed the
// watched list or "timer.remindMe". It reads the same clock and timeline as the views.
class Reminders : public QObject {
    Q_OBJECT
public:
    // Events that `doneToday` hides from the watched-events window are not announced either.
    Reminders(const Timeline &timeline, Preferences &preferences, const TimelineClock &clock,
              DesktopNotifier &notifier, EventSoundPlayer &sounds, const DoneToday *doneToday = nullptr,
              QObject *parent = nullptr);

    // Gives the reminders that are due now; the one-second tick calls it.
    void check();

private:
    std::optional<ReminderMoment> dueMoment(const TimelineEvent &occurrence, int minutes, int sinceMinute,
                                            RemindMe remindMe) const;
    void remind(const TimelineEvent &occurrence, int minutes, const QString &key, quint32 replacesId);
    void show(const QString &key, const DesktopNotification &notification);
    qint64 utcMinuteNow() const;
    void countFromNow();

    const Timeline &m_timeline;
    Preferences &m_preferences;
    const TimelineClock &m_clock;
    DesktopNotifier &m_notifier;
    EventSoundPlayer &m_sounds;
    const DoneToday *m_doneToday;
    WatchedEvents m_watchedEvents;
    AnnouncedReminders m_announced;
    // Occurrences whose notification the service has not answered yet, each with the reminder
    // that is to replace it once its id is known.
    QHash<QString, std::optional<DesktopNotification>> m_unanswered;
    qint64 m_sinceUtcMinute = 0; // moments that came before this minute are not reminded of
    QTimer m_tick;
};
