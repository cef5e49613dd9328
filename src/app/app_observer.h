#pragma once

#include "data/json_fetchable.h"
#include "data/records.h"
#include "data/timeline.h"

#include <QNetworkAccessManager>
#include <QString>

#include <optional>

class Preferences;

// Where the three remote sources live; the product reads them from the build.
struct DataSourceUrls {
    QString apiBaseUrl;
    QString eventsUrl;
    QString beastsUrl;

    static DataSourceUrls configured();
};

// The central state of the run: every data source, the day's timeline and the overlay's
// state. Built once at start-up, after the preferences are ready; it starts the load chain
// (account progress, then the schedule and the bestiary side by side) and lives until the
// process ends. Everything runs on the main thread.
class AppObserver {
public:
    AppObserver(Preferences &preferences, QNetworkAccessManager &network,
                const DataSourceUrls &urls = DataSourceUrls::configured());
    AppObserver(const AppObserver &) = delete;
    AppObserver &operator=(const AppObserver &) = delete;

    // Rebuilds the timeline from the held schedule and the events' progress; returns the
    // achievement ids that the active sections reference.
    IdList rebuildTimeline();

    std::optional<QString> curApp; // identifier of the front application
    bool visible = false;          // the overlay is toggled on

    JsonFetchable<EventsSection> eventsSections;
    Timeline eventsTimeline;
    JsonFetchable<BeastCategory> beasts;
    JsonFetchable<AchievementCompletition> eventsAchievementsCompletition; // written by the load chain
    JsonFetchable<AchievementCompletition> bestiaryCompletition;           // written by the load chain
    JsonFetchable<AchievementCompletition> allCompletedAchievements;
    JsonFetchable<QString> dailyCraft;
    JsonFetchable<QString> dailyBoss;
    JsonFetchable<QString> dailyChest;
    JsonFetchable<Raid> raids;
    JsonFetchable<AchievementCategory> weeklyFractals;
    QList<Achievement> weeklyFractalAchievements;
    JsonFetchable<Achievement> achievements;
    JsonFetchable<Account> account;

private:
    void startLoadChain();
    void loadScheduleAndBestiary();
    void narrowEventsProgress();
    void narrowBestiaryProgress(const QList<BeastCategory> &categories);

    Preferences &m_preferences;
};
