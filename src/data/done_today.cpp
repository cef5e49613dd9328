#include "data/done_today.h"

#include "app/preferences.h"
#include "data/timeline_clock.h"

namespace {

QDate utcDateOf(const QDateTime &moment)
{
    return moment.toUTC().date();
}

} // namespace

DoneToday::DoneToday(QNetworkAccessManager &network, const QString &apiBaseUrl, const Preferences &preferences,
                     const TimelineClock &clock, std::function<bool()> gameInFront, QObject *parent)
    : QObject(parent),
      m_preferences(preferences),
      m_clock(clock),
      m_gameInFront(std::move(gameInFront)),
      m_worldBosses(network, apiBaseUrl + QStringLiteral("/v2/account/worldbosses"), true, true,
                    [&preferences] { return preferences.apiKey(); }),
      m_mapChests(network, apiBaseUrl + QStringLiteral("/v2/account/mapchests"), true, true,
                  [&preferences] { return preferences.apiKey(); }),
      m_utcDay(utcDateOf(clock.now()))
{
    connect(&m_tick, &QTimer::timeout, this, &DoneToday::check);
    m_tick.start(std::chrono::seconds(1));
}

bool DoneToday::isDone(const Event &event) const
{
    return event.daily_id && (m_bossesDone.contains(*event.daily_id) || m_chestsDone.contains(*event.daily_id));
}

bool DoneToday::isHidden(const Event &event) const
{
    return m_preferences.value(Settings::timerHideDoneToday) && isDone(event);
}

void DoneToday::fetch()
{
    m_lastFetch = m_clock.now();
    fetchInto(m_worldBosses, m_bossesDone);
    fetchInto(m_mapChests, m_chestsDone);
}

void DoneToday::check()
{
    const QDateTime now = m_clock.now();
    if (utcDateOf(now) != m_utcDay) {
        m_utcDay = utcDateOf(now);
        const bool hadAny = !m_bossesDone.isEmpty() || !m_chestsDone.isEmpty();
        m_bossesDone.clear();
        m_chestsDone.clear();
        if (hadAny)
            emit changed();
        if (m_lastFetch)
            fetch();
        return;
    }
    if (m_lastFetch && m_lastFetch->secsTo(now) >= refreshMinutes * 60 && m_gameInFront())
        fetch();
}

void DoneToday::fetchInto(JsonFetchable<QString> &source, QSet<QString> &done)
{
    if (source.activeRequests() > 0)
        return;
    source.array.clear();
    source.fetch({}, [this, &source, &done](const QList<QString> &ids) {
        // An answer that never came goes on like an empty one, which would forget the day.
        if (!source.lastFailure()) {
            done = QSet<QString>(ids.cbegin(), ids.cend());
            emit changed();
        }
        return ids;
    });
}
