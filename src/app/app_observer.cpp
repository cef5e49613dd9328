#include "app/app_observer.h"

#include "app/preferences.h"
#include "build_config.h"
#include "data/timeline_clock.h"

#include <QSet>

namespace {

const QString accountAchievementsPath = QStringLiteral("/v2/account/achievements");

// Authenticated sources read the key at every fetch, so a key entered later is used next time.
std::function<QString()> apiKeyOf(const Preferences &preferences)
{
    return [&preferences] { return preferences.apiKey(); };
}

// The records of `completions` whose achievement is among `ids`, in the order of `completions`.
QList<AchievementCompletition> completionsAmong(const QList<AchievementCompletition> &completions, const IdList &ids)
{
    const QSet<qint64> wanted(ids.cbegin(), ids.cend());
    QList<AchievementCompletition> kept;
    for (const AchievementCompletition &completion : completions) {
        if (wanted.contains(completion.id))
            kept.append(completion);
    }
    return kept;
}

} // namespace

DataSourceUrls DataSourceUrls::configured()
{
    return {QString::fromUtf8(BuildConfig::apiBaseUrl), QString::fromUtf8(BuildConfig::eventsUrl),
            QString::fromUtf8(BuildConfig::beastsUrl)};
}

AppObserver::AppObserver(Preferences &preferences, QNetworkAccessManager &network, const DataSourceUrls &urls)
    : eventsSections(network, urls.eventsUrl, false, true, {}),
      beasts(network, urls.beastsUrl, false, true, {}),
      eventsAchievementsCompletition(network, urls.apiBaseUrl + accountAchievementsPath, true, true, apiKeyOf(preferences)),
      bestiaryCompletition(network, urls.apiBaseUrl + accountAchievementsPath, true, true, apiKeyOf(preferences)),
      allCompletedAchievements(network, urls.apiBaseUrl + accountAchievementsPath, true, true, apiKeyOf(preferences)),
      dailyCraft(network, urls.apiBaseUrl + "/v2/dailycrafting", false, true, {}),
      dailyBoss(network, urls.apiBaseUrl + "/v2/worldbosses", false, true, {}),
      dailyChest(network, urls.apiBaseUrl + "/v2/mapchests", false, true, {}),
      raids(network, urls.apiBaseUrl + "/v2/raids?ids=all", false, true, {}),
      weeklyFractals(network, urls.apiBaseUrl + "/v2/achievements/categories?ids=261", false, true, {}),
      achievements(network, urls.apiBaseUrl + "/v2/achievements", false, true, {}),
      account(network, urls.apiBaseUrl + "/v2/account", true, false, apiKeyOf(preferences)),
      m_preferences(preferences)
{
    startLoadChain();
}

IdList AppObserver::rebuildTimeline()
{
    return eventsTimeline.rebuild(eventsSections.array, eventsAchievementsCompletition.array, m_preferences,
                                  TimelineClock::system());
}

// Each link is the completion of the fetch before it, so the order holds without any locking;
// without an API key the first fetch never completes and nothing after it loads.
void AppObserver::startLoadChain()
{
    allCompletedAchievements.array.clear();
    allCompletedAchievements.fetch({}, [this](const QList<AchievementCompletition> &completions) {
        loadScheduleAndBestiary();
        return completions;
    });
}

void AppObserver::loadScheduleAndBestiary()
{
    eventsSections.array.clear();
    eventsSections.fetch({}, [this](const QList<EventsSection> &sections) {
        narrowEventsProgress();
        return sections;
    });
    beasts.array.clear();
    beasts.fetch({}, [this](const QList<BeastCategory> &categories) {
        narrowBestiaryProgress(categories);
        return categories;
    });
}

// The first rebuild names the events' achievements; the second filters with their progress.
void AppObserver::narrowEventsProgress()
{
    const IdList referenced = rebuildTimeline();
    eventsAchievementsCompletition.array = completionsAmong(allCompletedAchievements.array, referenced);
    rebuildTimeline();
}

void AppObserver::narrowBestiaryProgress(const QList<BeastCategory> &categories)
{
    IdList unlocks;
    for (const BeastCategory &category : categories) {
        for (const BeastRace &race : category.races) {
            if (race.unlock)
                unlocks.append(*race.unlock);
        }
    }
    bestiaryCompletition.array = completionsAmong(allCompletedAchievements.array, unlocks);
}
