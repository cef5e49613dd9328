#pragma once

// The records of the schedule document, of the game's web API and of the bestiary.
// Field names are the documents' JSON keys; optional keys are std::optional.
// Decoding and encoding live in record_codec.h.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

using IdList = QList<qint64>;

// One entry of /v2/account/achievements: the account's progress on one achievement. The API
// leaves out `current` and `max` for achievements without a progress count (absent is 0).
struct AchievementCompletition {
    qint64 id = 0;
    std::optional<IdList> bits;
    std::optional<qint64> current;
    std::optional<qint64> max;
    bool done = false;
    std::optional<bool> unlocked;
    std::optional<qint64> repeated;
};

using CompletionMap = QHash<qint64, AchievementCompletition>;
CompletionMap completionsById(const QList<AchievementCompletition> &completions);

struct ItemForAchievement {
    qint64 i = 0; // item id
    qint64 a = 0; // id of the achievement the item counts for
};

struct EventRewards {
    std::optional<IdList> achievements;
    std::optional<IdList> items;
    std::optional<QList<ItemForAchievement>> items_for_achievements;
    std::optional<IdList> random_items;
};

struct Event {
    qint64 id = 0;
    QString name;
    std::optional<QString> link;
    std::optional<QString> icon;
    std::optional<QString> chatlink;
    std::optional<IdList> bg;
    std::optional<EventRewards> rewards;
    std::optional<qint64> lfg;
    // The id the account's world bosses or map chests (/v2/account/worldbosses, /mapchests) list
    // once the event is done for the day.
    std::optional<QString> daily_id;

    // Transparent without `bg` (or with fewer than three entries), else opaque sRGB.
    QColor backgroundColor() const;
    // Reward achievements, in order, that the account has not done (or has no entry for).
    IdList pendingAchievements(const CompletionMap &completions) const;
};

// One slot of a rotation; its JSON keys are "r" and "d".
struct EventTimelineData {
    qint64 eventId = 0;
    qint64 durationMinutes = 0;
};

struct EventsSequence {
    QList<EventTimelineData> partial; // runs once from the start of the day
    QList<EventTimelineData> pattern; // repeats after the partial slots
};

struct EventsSection {
    qint64 id = 0;
    QString category;
    QString name;
    bool active = false;
    std::optional<QString> link;
    QList<Event> segments;
    EventsSequence sequences;
};

// One occurrence of an event in the day's timeline.
struct TimelineEvent {
    double id = 0; // gathering minute plus the section/event fraction
    Event event;
    QString sectionName;
};

struct Achievement {
    qint64 id = 0;
    QString name;
    QString description;
    QString requirement;
    QString locked_text;
    QString type;
    QStringList flags;
};

struct AchievementCategory {
    qint64 id = 0;
    QString name;
    QString description;
    qint64 order = 0;
    QString icon;
    IdList achievements;
};

struct RaidEvent {
    QString id;
    QString type;
};

struct RaidWing {
    QString id;
    QList<RaidEvent> events;
};

struct Raid {
    QString id;
    QList<RaidWing> wings;
};

// The object of /v2/account. The last four need the key's "progression" permission and are
// absent without it.
struct Account {
    QString id;
    QString name;
    qint64 age = 0;
    qint64 world = 0;
    QString created;
    QStringList access;
    QStringList guilds;
    bool commander = false;
    std::optional<qint64> fractal_level;
    std::optional<qint64> daily_ap;
    std::optional<qint64> monthly_ap;
    std::optional<qint64> wvw_rank;
};

struct BeastRace {
    QString id; // the race's name
    QString icon;
    QString description;
    std::optional<qint64> unlock;
    QString unlock_txt;
};

struct BeastCategory {
    QString id;
    QList<BeastRace> races;
};
