#pragma once

#include "data/json_fetchable.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <optional>

class Preferences;
class TimelineClock;

// What the account has done since the daily reset at 00:00 UTC: the world bosses of
// /v2/account/worldbosses and the hero's choice chests of /v2/account/mapchests, matched to the
// events by their `daily_id`. Asked for once the account's progress is in, again at the reset
// (which first forgets the day before) and every five minutes while the game is in front, never
// more often: the API keeps its answers about that long. Without a key nothing is asked; an
// answer that is refused or does not decode keeps what was known, so at first nothing is done.
// The reset and the refresh follow the timeline's clock.
class DoneToday : public QObject {
    Q_OBJECT
public:
    static constexpr int refreshMinutes = 5;

    DoneToday(QNetworkAccessManager &network, const QString &apiBaseUrl, const Preferences &preferences,
              const TimelineClock &clock, std::function<bool()> gameInFront, QObject *parent = nullptr);

    bool isDone(const Event &event) const;
    // Done, and "timer.hideDoneToday" leaves such events out of the lists.
    bool isHidden(const Event &event) const;

    // Asks both sources again (a source whose answer is still out is left to it).
    void fetch();
    // What the one-second tick runs: the reset on a new UTC day, the refresh while the game is in front.
    void check();

signals:
    void changed();

private:
    void fetchInto(JsonFetchable<QString> &source, QSet<QString> &done);

    const Preferences &m_preferences;
    const TimelineClock &m_clock;
    std::function<bool()> m_gameInFront;
    JsonFetchable<QString> m_worldBosses;
    JsonFetchable<QString> m_mapChests;
    QSet<QString> m_bossesDone;
    QSet<QString> m_chestsDone;
    QDate m_utcDay;                       // the day the two sets are of
    std::optional<QDateTime> m_lastFetch; // none until the load chain first asks
    QTimer m_tick;
};
