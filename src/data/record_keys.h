#pragma once

// The JSON keys of every record type, one table per type. The codec decodes and encodes
// from these tables alone; a field's C++ type says how its value is read (std::optional
// for keys that may be absent or null).

#include "data/records.h"

#include <QLatin1StringView>

#include <tuple>

template <typename Record, typename Value>
struct RecordKey {
    QLatin1StringView name;
    Value Record::*member;
};

template <typename Record, typename Value, qsizetype Length>
constexpr RecordKey<Record, Value> key(const char (&name)[Length], Value Record::*member)
{
    return {QLatin1StringView(name, Length - 1), member};
}

template <typename Record>
struct RecordKeys; // specialised below, one table per type

template <>
struct RecordKeys<AchievementCompletition> {
    static constexpr auto keys = std::tuple{
        key("id", &AchievementCompletition::id),
        key("bits", &AchievementCompletition::bits),
        key("current", &AchievementCompletition::current),
        key("max", &AchievementCompletition::max),
        key("done", &AchievementCompletition::done),
        key("unlocked", &AchievementCompletition::unlocked),
        key("repeated", &AchievementCompletition::repeated),
    };
};

template <>
struct RecordKeys<ItemForAchievement> {
    static constexpr auto keys = std::tuple{
        key("i", &ItemForAchievement::i),
        key("a", &ItemForAchievement::a),
    };
};

template <>
struct RecordKeys<EventRewards> {
    static constexpr auto keys = std::tuple{
        key("achievements", &EventRewards::achievements),
        key("items", &EventRewards::items),
        key("items_for_achievements", &EventRewards::items_for_achievements),
        key("random_items", &EventRewards::random_items),
    };
};

template <>
struct RecordKeys<Event> {
    static constexpr auto keys = std::tuple{
        key("id", &Event::id),
        key("name", &Event::name),
        key("link", &Event::link),
        key("icon", &Event::icon),
        key("chatlink", &Event::chatlink),
        key("bg", &Event::bg),
        key("rewards", &Event::rewards),
        key("lfg", &Event::lfg),
        key("daily_id", &Event::daily_id),
    };
};

template <>
struct RecordKeys<EventTimelineData> {
    static constexpr auto keys = std::tuple{
        key("r", &EventTimelineData::eventId),
        key("d", &EventTimelineData::durationMinutes),
    };
};

template <>
struct RecordKeys<EventsSequence> {
    static constexpr auto keys = std::tuple{
        key("partial", &EventsSequence::partial),
        key("pattern", &EventsSequence::pattern),
    };
};

template <>
struct RecordKeys<EventsSection> {
    static constexpr auto keys = std::tuple{
        key("id", &EventsSection::id),
        key("category", &EventsSection::category),
        key("name", &EventsSection::name),
        key("active", &EventsSection::active),
        key("link", &EventsSection::link),
        key("segments", &EventsSection::segments),
        key("sequences", &EventsSection::sequences),
    };
};

template <>
struct RecordKeys<TimelineEvent> {
    static constexpr auto keys = std::tuple{
        key("id", &TimelineEvent::id),
        key("event", &TimelineEvent::event),
        key("sectionName", &TimelineEvent::sectionName),
    };
};

template <>
struct RecordKeys<Achievement> {
    static constexpr auto keys = std::tuple{
        key("id", &Achievement::id),
        key("name", &Achievement::name),
        key("description", &Achievement::description),
        key("requirement", &Achievement::requirement),
        key("locked_text", &Achievement::locked_text),
        key("type", &Achievement::type),
        key("flags", &Achievement::flags),
    };
};

template <>
struct RecordKeys<AchievementCategory> {
    static constexpr auto keys = std::tuple{
        key("id", &AchievementCategory::id),
        key("name", &AchievementCategory::name),
        key("description", &AchievementCategory::description),
        key("order", &AchievementCategory::order),
        key("icon", &AchievementCategory::icon),
        key("achievements", &AchievementCategory::achievements),
    };
};

template <>
struct RecordKeys<RaidEvent> {
    static constexpr auto keys = std::tuple{
        key("id", &RaidEvent::id),
        key("type", &RaidEvent::type),
    };
};

template <>
struct RecordKeys<RaidWing> {
    static constexpr auto keys = std::tuple{
        key("id", &RaidWing::id),
        key("events", &RaidWing::events),
    };
};

template <>
struct RecordKeys<Raid> {
    static constexpr auto keys = std::tuple{
        key("id", &Raid::id),
        key("wings", &Raid::wings),
    };
};

template <>
struct RecordKeys<Account> {
    static constexpr auto keys = std::tuple{
        key("id", &Account::id),
        key("name", &Account::name),
        key("age", &Account::age),
        key("world", &Account::world),
        key("created", &Account::created),
        key("access", &Account::access),
        key("guilds", &Account::guilds),
        key("commander", &Account::commander),
        key("fractal_level", &Account::fractal_level),
        key("daily_ap", &Account::daily_ap),
        key("monthly_ap", &Account::monthly_ap),
        key("wvw_rank", &Account::wvw_rank),
    };
};

template <>
struct RecordKeys<BeastRace> {
    static constexpr auto keys = std::tuple{
        key("id", &BeastRace::id),
        key("icon", &BeastRace::icon),
        key("description", &BeastRace::description),
        key("unlock", &BeastRace::unlock),
        key("unlock_txt", &BeastRace::unlock_txt),
    };
};

template <>
struct RecordKeys<BeastCategory> {
    static constexpr auto keys = std::tuple{
        key("id", &BeastCategory::id),
        key("races", &BeastCategory::races),
    };
};
