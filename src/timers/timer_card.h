#pragma once

#include "data/records.h"

#include <QWidget>

class ClipboardManager;
class DoneToday;
class Preferences;
class QLabel;
class QNetworkAccessManager;
class WatchAchievementButton;
class WaypointButton;

// What the cards of the timers list act through.
struct TimerCardServices {
    Preferences &preferences;
    ClipboardManager &clipboardManager;
    QNetworkAccessManager &network;
    const DoneToday *doneToday = nullptr; // none: nothing counts as done
};

// One occurrence in the timers list: the event's icon, name and section, its start time
// and when to be there to find a group, its chat link, what it rewards and its watch toggle,
// tinted with the event's colour. From its gathering time on, the start shows orange and
// the gathering text red. An event the account has done today carries a check mark over its
// picture and a dimmer tint.
class TimerCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardHeight = 90;

    TimerCard(const TimelineEvent &occurrence, const CompletionMap &completions, const TimerCardServices &services,
              QWidget *parent = nullptr);

    const TimelineEvent &occurrence() const { return m_occurrence; }
    double id() const { return m_occurrence.id; }

    // Colours the times for the current minute; nothing is redrawn while that changes nothing.
    void showMinute(int minutes);
    bool isGathering() const { return m_gathering; }
    bool isDoneToday() const { return m_doneToday; }

    QLabel *startTimeLabel() const { return m_startTime; }
    QLabel *lfgLabel() const { return m_lfgText; } // none without lfg
    WaypointButton *waypointButton() const { return m_waypoint; } // none without a chat link
    WatchAchievementButton *watchButton() const { return m_watch; }
    QList<QLabel *> rewardLabels() const { return m_rewards; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *firstLine() const;
    QWidget *secondLine();
    QWidget *footer(const CompletionMap &completions, const TimerCardServices &services);
    void colourTimes(bool gathering);

    TimelineEvent m_occurrence;
    QLabel *m_startTime = nullptr;
    QLabel *m_lfgText = nullptr;
    WaypointButton *m_waypoint = nullptr;
    WatchAchievementButton *m_watch = nullptr;
    QList<QLabel *> m_rewards;
    bool m_gathering = false;
    bool m_doneToday;
};
