#include "data/record_codec.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QTest>

#include <functional>

namespace {

QString number(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QStringLiteral("-");
}

// What a test reads back from a decoded record: the fields that an answer may leave out.
QString described(const AchievementCompletition &entry)
{
    return QStringLiteral("%1 %2/%3%4%5").arg(entry.id).arg(number(entry.current), number(entry.max),
                                               entry.done ? QStringLiteral(" done") : QString(),
                                               entry.bits ? QStringLiteral(" bits") : QString());
}
QString described(const Account &account)
{
    return QStringLiteral("%1 fractals %2 daily %3 monthly %4 wvw %5")
        .arg(account.name, number(account.fractal_level), number(account.daily_ap), number(account.monthly_ap),
             number(account.wvw_rank));
}
QString described(const Achievement &achievement)
{
    return QStringLiteral("%1 %2").arg(achievement.id).arg(achievement.name);
}
QString described(const AchievementCategory &category)
{
    return QStringLiteral("%1 %2").arg(category.id).arg(category.achievements.size());
}
QString described(const Raid &raid)
{
    QStringList events;
    for (const RaidWing &wing : raid.wings) {
        for (const RaidEvent &event : wing.events)
            events << event.type.left(1);
    }
    return raid.id + ' ' + events.join(QString());
}
QString described(const QString &text)
{
    return text;
}
template <typename T>
QString described(const T &)
{
    return QStringLiteral("?");
}

// Per record type, what the tables need: the error of a body, the records read back, and
// the body encoded back.
struct Codec {
    std::function<QString(const QByteArray &)> arrayError;
    std::function<QString(const QByteArray &)> objectError;
    std::function<QString(const QByteArray &, bool array)> description;
    std::function<QJsonValue(const QByteArray &)> reencodedArray;
};

template <typename T>
Codec codecOf()
{
    return {
        [](const QByteArray &body) { return decodeArray<T>(body).error; },
        [](const QByteArray &body) { return decodeObject<T>(body).error; },
        [](const QByteArray &body, bool array) {
            QList<T> records;
            if (array) {
                const DecodeResult<QList<T>> decoded = decodeArray<T>(body);
                if (!decoded.ok())
                    return decoded.error;
                records = *decoded.value;
            } else {
                const DecodeResult<T> decoded = decodeObject<T>(body);
                if (!decoded.ok())
                    return decoded.error;
                records << *decoded.value;
            }
            QStringList texts;
            for (const T &record : records)
                texts << described(record);
            return texts.join(QStringLiteral("; "));
        },
        [](const QByteArray &body) -> QJsonValue {
            const DecodeResult<QList<T>> decoded = decodeArray<T>(body);
            if (!decoded.ok())
                return QJsonValue(decoded.error);
            QJsonArray array;
            for (const T &record : *decoded.value)
                array.append(encodeRecord(record));
            return array;
        },
    };
}

Codec codecFor(const QString &type)
{
    static const QHash<QString, Codec> codecs{
        {"AchievementCompletition", codecOf<AchievementCompletition>()},
        {"Achievement", codecOf<Achievement>()},
        {"AchievementCategory", codecOf<AchievementCategory>()},
        {"Account", codecOf<Account>()},
        {"Raid", codecOf<Raid>()},
        {"BeastCategory", codecOf<BeastCategory>()},
        {"EventsSection", codecOf<EventsSection>()},
        {"TimelineEvent", codecOf<TimelineEvent>()},
        {"String", codecOf<QString>()},
    };
    return codecs.value(type);
}

// A section whose one event and one slot are given as JSON text. (moc takes "//" inside a raw
// string for a comment, so the fixtures' addresses go without a scheme.)
QByteArray sectionWith(const QByteArray &event, const QByteArray &slot = R"({"r": 1, "d": 15})")
{
    return R"([{"id": 3, "category": "Core Tyria", "name": "World Bosses", "active": true,
               "segments": [)" + event + R"(], "sequences": {"partial": [], "pattern": [)" + slot + "]}}]";
}

const QByteArray plainEvent = R"({"id": 1, "name": "The Shatterer"})";

QByteArray apiAnswer(const QString &name)
{
    QFile file(QStringLiteral(":/api/%1.json").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing fixture");
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "[&B...]": Base64 of the map-link type 0x04 and a 32-bit point-of-interest id.
bool isWaypointLink(const QString &chatlink)
{
    if (!chatlink.startsWith("[&") || !chatlink.endsWith(']'))
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(chatlink.mid(2, chatlink.size() - 3).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 5 && decoded.decoded.at(0) == 0x04;
}

Event eventWithAchievements(const IdList &achievements)
{
    Event event;
    event.rewards = EventRewards{};
    event.rewards->achievements = achievements;
    return event;
}

} // namespace

class RecordCodecTest : public QObject {
    Q_OBJECT

private slots:
    void failuresNameTheKeyAndThePlace_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("array");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");

        const QByteArray entry = R"({"id": 1, "current": 1, "max": 1, "done": true})";
        QTest::newRow("one completion lacks done")
            << "AchievementCompletition" << true
            << "[" + entry + "," + entry + "," + entry + R"(, {"id": 4, "current": 0, "max": 1}])"
            << R"(key "done" not found at [3])";
        QTest::newRow("slot keyed eventId/durationMinutes")
            << "EventsSection" << true << sectionWith(plainEvent, R"({"eventId": 1, "durationMinutes": 15})")
            << R"(key "r" not found at [0].sequences.pattern[0])";
        QTest::newRow("raid encounter lacks type")
            << "Raid" << true
            << QByteArray(R"([{"id": "forsaken_thicket", "wings": [{"id": "spirit_vale", "events": [
                   {"id": "vale_guardian", "type": "Boss"}, {"id": "spirit_woods"}]}]}])")
            << R"(key "type" not found at [0].wings[0].events[1])";
        QTest::newRow("account object lacks name")
            << "Account" << false
            << QByteArray(R"({"id": "A-1", "age": 1, "world": 2003, "created": "2015-01-01T00:00:00Z",
                   "access": ["GuildWars2"], "guilds": [], "commander": false})")
            << R"(key "name" not found at the top level)";
        QTest::newRow("null required name")
            << "EventsSection" << true << sectionWith(R"({"id": 1, "name": null})")
            << "expected a string, found null at [0].segments[0].name";
        QTest::newRow("boolean given as text")
            << "AchievementCompletition" << true << QByteArray(R"([{"id": 1, "current": 1, "max": 1, "done": "true"}])")
            << "expected a boolean, found a string at [0].done";
        QTest::newRow("fractional lead time")
            << "EventsSection" << true << sectionWith(R"({"id": 1, "name": "Tequatl", "lfg": 1.5})")
            << "expected an integer, found the number 1.5 at [0].segments[0].lfg";
        QTest::newRow("integer beyond 64 bits")
            << "AchievementCompletition" << true << QByteArray(R"([{"id": 1e30, "current": 1, "max": 1, "done": true}])")
            << "expected an integer, found the number 1e+30 at [0].id";
        QTest::newRow("colour component as text")
            << "EventsSection" << true << sectionWith(R"({"id": 1, "name": "Tequatl", "bg": [255, "128", 0]})")
            << "expected an integer, found a string at [0].segments[0].bg[1]";
        QTest::newRow("world boss id as a number")
            << "EventsSection" << true << sectionWith(R"({"id": 1, "name": "Tequatl", "daily_id": 31})")
            << "expected a string, found the number 31 at [0].segments[0].daily_id";
        QTest::newRow("optional rewards of the wrong type")
            << "EventsSection" << true << sectionWith(R"({"id": 1, "name": "Tequatl", "rewards": []})")
            << "expected an object, found an array at [0].segments[0].rewards";
        QTest::newRow("string list holding a number")
            << "String" << true << QByteArray(R"(["mapchest_a", 5])") << "expected a string, found the number 5 at [1]";
        QTest::newRow("error object where an array is expected")
            << "AchievementCompletition" << true << QByteArray(R"({"text": "Invalid access token"})")
            << "expected an array, found an object at the top level";
        QTest::newRow("array where an object is expected")
            << "Account" << false << QByteArray("[]") << "expected an object, found an array at the top level";
    }

    void failuresNameTheKeyAndThePlace()
    {
        QFETCH(QString, type);
        QFETCH(bool, array);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        const Codec codec = codecFor(type);
        QCOMPARE(array ? codec.arrayError(body) : codec.objectError(body), error);
    }

    // Answers written from the API's documented shapes: optional keys left out, keys this
    // application does not know added.
    void apiAnswersDecode_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("array");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        QTest::newRow("account achievements, the wiki's {id 202, done} among them")
            << "AchievementCompletition" << true << apiAnswer("account_achievements")
            << "1 1/1000; 2 1000/1000 done; 202 -/- done; 1392 3/5 bits; 1702 -/- bits; 1948 -/- done; 5107 12/20";
        QTest::newRow("account") << "Account" << false << apiAnswer("account")
                                 << "Rook Fenwhistle.4821 fractals 100 daily 5000 monthly 600 wvw 250";
        QTest::newRow("account, key without progression")
            << "Account" << false << apiAnswer("account_without_progression")
            << "Rook Fenwhistle.4821 fractals - daily - monthly - wvw -";
        QTest::newRow("achievements") << "Achievement" << true << apiAnswer("achievements")
                                      << "1 Centaur Slayer; 1392 Shattered Resistance";
        QTest::newRow("achievement categories") << "AchievementCategory" << true << apiAnswer("achievements_categories")
                                                << "261 3";
        QTest::newRow("raids") << "Raid" << true << apiAnswer("raids") << "forsaken_thicket BCBB; bastion_of_the_penitent ";
        QTest::newRow("world bosses") << "String" << true << apiAnswer("worldbosses")
                                      << "admiral_taidha_covington; claw_of_jormag; drakkar; fire_elemental; "
                                         "great_jungle_wurm; inquest_golem_mark_ii; karka_queen; megadestroyer; "
                                         "modniir_ulgoth; shadow_behemoth; svanir_shaman_chief; tequatl_the_sunless; "
                                         "the_shatterer; triple_trouble_wurm";
        QTest::newRow("map chests") << "String" << true << apiAnswer("mapchests")
                                    << "auric_basin_heros_choice_chest; crystal_oasis_heros_choice_chest; "
                                       "dragons_stand_heros_choice_chest; elon_riverlands_heros_choice_chest; "
                                       "tangled_depths_heros_choice_chest; verdant_brink_heros_choice_chest";
        QTest::newRow("daily crafting") << "String" << true << apiAnswer("dailycrafting")
                                        << "charged_quartz_crystal; glob_of_elder_spirit_residue; lump_of_mithrilium; "
                                           "spool_of_silk_weaving_thread; spool_of_thick_elonian_cord";

        // What the API answers when it refuses: an error object fails every endpoint.
        const QByteArray refusal = R"({"text": "requires scope progression"})";
        for (const char *type : {"AchievementCompletition", "Achievement", "AchievementCategory", "Raid", "String"}) {
            QTest::addRow("%s, error object", type) << type << true << refusal << "expected an array, found an object at the top level";
            QTest::addRow("%s, empty array", type) << type << true << QByteArray("[]") << "";
        }
        QTest::newRow("account, error object") << "Account" << false << QByteArray(R"({"text": "Invalid access token"})")
                                               << R"(key "id" not found at the top level)";
    }

    void apiAnswersDecode()
    {
        QFETCH(QString, type);
        QFETCH(bool, array);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(codecFor(type).description(body, array), expected);
    }

    void malformedJsonFails()
    {
        const DecodeResult<QList<EventsSection>> decoded = decodeArray<EventsSection>("<html>502 Bad Gateway</html>");
        QVERIFY(!decoded.ok());
        QVERIFY2(decoded.error.startsWith("invalid JSON at offset"), qPrintable(decoded.error));
    }

    void optionalKeysMayBeAbsentOrNull_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("absent") << sectionWith(plainEvent);
        QTest::newRow("null")
            << sectionWith(R"({"id": 1, "name": "The Shatterer", "link": null, "icon": null, "chatlink": null,
                             "bg": null, "rewards": null, "lfg": null, "daily_id": null, "unknown": {"nested": 1}})");
    }

    void optionalKeysMayBeAbsentOrNull()
    {
        QFETCH(QByteArray, body);
        const DecodeResult<QList<EventsSection>> decoded = decodeArray<EventsSection>(body);
        QVERIFY2(decoded.ok(), qPrintable(decoded.error));
        const EventsSection &section = decoded.value->at(0);
        QCOMPARE(section.link, std::nullopt);
        const Event &event = section.segments.at(0);
        QCOMPARE(event.name, QString("The Shatterer"));
        QVERIFY(!event.link && !event.icon && !event.chatlink && !event.bg && !event.rewards && !event.lfg
                && !event.daily_id);
        QCOMPARE(section.sequences.pattern.at(0).durationMinutes, 15);
    }

    void completionsAndRacesWithoutOptionalKeys()
    {
        const auto completions = decodeArray<AchievementCompletition>(R"([{"id": 1, "current": 5, "max": 5, "done": true}])");
        QVERIFY2(completions.ok(), qPrintable(completions.error));
        const AchievementCompletition &completion = completions.value->at(0);
        QVERIFY(completion.done && !completion.bits && !completion.unlocked && !completion.repeated);

        const auto beasts = decodeArray<BeastCategory>(
            R"([{"id": "Beasts", "races": [{"id": "Wolf", "icon": "wiki.example/Wolf.png",
                 "description": "Pack hunters.", "unlock_txt": "Defeat wolves."}]}])");
        QVERIFY2(beasts.ok(), qPrintable(beasts.error));
        QCOMPARE(beasts.value->at(0).races.at(0).unlock, std::nullopt);
    }

    void encodingKeepsTheKeys_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("completion, every key")
            << "AchievementCompletition"
            << QByteArray(R"([{"id": 1840, "bits": [0, 2], "current": 2, "max": 6, "done": false, "unlocked": true, "repeated": 3}])");
        QTest::newRow("section with slots and rewards")
            << "EventsSection"
            << sectionWith(R"({"id": 1, "name": "Tequatl the Sunless", "link": "wiki.example/Tequatl", "icon": "wiki.example/t.png",
                             "chatlink": "[&BNABAAA=]", "bg": [140, 60, 60], "lfg": 15,
                             "rewards": {"achievements": [1], "items": [19976], "items_for_achievements": [{"i": 1, "a": 2}], "random_items": [3]}})");
        QTest::newRow("event with only id and name") << "EventsSection" << sectionWith(plainEvent);
        QTest::newRow("timeline event")
            << "TimelineEvent" << QByteArray(R"([{"id": 590.0312, "event": {"id": 12, "name": "Karka Queen", "lfg": 10}, "sectionName": "Hard Bosses"}])");
        QTest::newRow("achievement")
            << "Achievement"
            << QByteArray(R"([{"id": 1, "name": "Centaur Slayer", "description": "", "requirement": "Kill 100 centaurs.",
                               "locked_text": "", "type": "Default", "flags": ["Pvp", "CategoryDisplay"]}])");
        QTest::newRow("achievement category")
            << "AchievementCategory"
            << QByteArray(R"([{"id": 261, "name": "Fractals", "description": "", "order": 34, "icon": "render.example/261.png", "achievements": [2965, 2894]}])");
        QTest::newRow("account")
            << "Account"
            << QByteArray(R"([{"id": "A-1", "name": "Rook.4821", "age": 20160000, "world": 2003, "created": "2015-01-01T00:00:00Z",
                   "access": ["GuildWars2", "PathOfFire"], "guilds": ["G-1"], "commander": true, "fractal_level": 100, "daily_ap": 5000,
                   "monthly_ap": 600, "wvw_rank": 250}])");
        QTest::newRow("raid") << "Raid" << QByteArray(R"([{"id": "forsaken_thicket", "wings": [{"id": "spirit_vale", "events": [{"id": "vale_guardian", "type": "Boss"}]}]}])");
        QTest::newRow("strings") << "String" << QByteArray(R"(["admiral_taidha_covington", "claw_of_jormag"])");
    }

    void encodingKeepsTheKeys()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, body);
        // Encoding what was decoded gives the same document back, absent optional keys omitted.
        QCOMPARE(QJsonDocument(codecFor(type).reencodedArray(body).toArray()).toJson(),
                 QJsonDocument::fromJson(body).toJson());
    }

    void recordIdsAsText()
    {
        AchievementCompletition completion;
        completion.id = -42;
        QCOMPARE(recordIdText(completion), QString("-42"));
        BeastRace race;
        race.id = "Jungle Wurm";
        QCOMPARE(recordIdText(race), QString("Jungle Wurm"));
        QCOMPARE(recordIdText(QString("claw_of_jormag")), QString("claw_of_jormag"));
        TimelineEvent occurrence;
        occurrence.id = 590.0312;
        QCOMPARE(recordIdText(occurrence).toDouble(), 590.0312); // no digits lost
        QCOMPARE(recordTypeName<QString>(), QString("String"));
        QCOMPARE(recordTypeName<EventsSection>(), QString("EventsSection"));
    }

    void backgroundColor_data()
    {
        QTest::addColumn<std::optional<IdList>>("bg");
        QTest::addColumn<QList<double>>("rgba");
        QTest::newRow("entries after the third ignored") << std::optional(IdList{255, 128, 0, 7}) << QList{1.0, 0.50196, 0.0, 1.0};
        QTest::newRow("black is opaque") << std::optional(IdList{0, 0, 0}) << QList{0.0, 0.0, 0.0, 1.0};
        QTest::newRow("absent is transparent") << std::optional<IdList>() << QList{0.0, 0.0, 0.0, 0.0};
        QTest::newRow("short is transparent") << std::optional(IdList{255, 128}) << QList{0.0, 0.0, 0.0, 0.0};
    }

    void backgroundColor()
    {
        QFETCH(std::optional<IdList>, bg);
        QFETCH(QList<double>, rgba);
        Event event;
        event.bg = bg;
        const QColor color = event.backgroundColor();
        const QList<double> actual{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        for (int component = 0; component < 4; ++component)
            QVERIFY2(qAbs(actual[component] - rgba[component]) < 1e-5, qPrintable(QString::number(component)));
    }

    void pendingAchievements_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<QList<AchievementCompletition>>("completions");
        QTest::addColumn<IdList>("pending");

        const AchievementCompletition fiveDone{5, std::nullopt, 1, 1, true, std::nullopt, std::nullopt};
        const AchievementCompletition sixOpen{6, std::nullopt, 0, 1, false, std::nullopt, std::nullopt};
        QTest::newRow("done one dropped") << eventWithAchievements({5, 6}) << QList{fiveDone, sixOpen} << IdList{6};
        QTest::newRow("empty map keeps all") << eventWithAchievements({5, 6}) << QList<AchievementCompletition>() << IdList{5, 6};
        QTest::newRow("reward order kept") << eventWithAchievements({6, 7, 5}) << QList{fiveDone} << IdList{6, 7};
        QTest::newRow("no rewards") << Event{} << QList{sixOpen} << IdList{};

        Event collectionsOnly;
        collectionsOnly.rewards = EventRewards{};
        collectionsOnly.rewards->items_for_achievements = QList<ItemForAchievement>{{1, 6}};
        QTest::newRow("collection achievements not counted") << collectionsOnly << QList{sixOpen} << IdList{};
    }

    void pendingAchievements()
    {
        QFETCH(Event, event);
        QFETCH(QList<AchievementCompletition>, completions);
        QFETCH(IdList, pending);
        QCOMPARE(event.pendingAchievements(completionsById(completions)), pending);
    }

    void embeddedScheduleDecodesAndHoldsItsInvariants()
    {
        const DecodeResult<QList<EventsSection>> decoded = decodeArray<EventsSection>(resource(":/documents/events.json"));
        QVERIFY2(decoded.ok(), qPrintable(decoded.error));
        QVERIFY(decoded.value->size() >= 6);
        bool special = false;
        QSet<qint64> sectionIds;
        for (const EventsSection &section : *decoded.value) {
            const QByteArray where = section.name.toUtf8();
            special |= section.category == "Special Events";
            QVERIFY2(section.id >= 0 && section.id < 100 && !sectionIds.contains(section.id), where);
            sectionIds.insert(section.id);
            QSet<qint64> eventIds;
            for (const Event &event : section.segments) {
                QVERIFY2(event.id >= 0 && event.id < 100, where);
                eventIds.insert(event.id);
                QVERIFY2(!event.bg || event.bg->size() >= 3, where);
                QVERIFY2(!event.chatlink || isWaypointLink(*event.chatlink), where);
                // Named events show one of the application's own emblems, never a guessed address.
                QVERIFY2(event.name.isEmpty()
                             || (event.icon && event.icon->startsWith("qrc:/images/emblem.")
                                 && QFile::exists(':' + QUrl(*event.icon).path())),
                         where);
            }
            QCOMPARE(eventIds.size(), section.segments.size());
            for (const EventTimelineData &slot : section.sequences.partial + section.sequences.pattern)
                QVERIFY2(eventIds.contains(slot.eventId) && slot.durationMinutes > 0, where);
            qint64 patternMinutes = 0;
            for (const EventTimelineData &slot : section.sequences.pattern)
                patternMinutes += slot.durationMinutes;
            // A rotation that divides the day carries on seamlessly into the next one.
            QVERIFY2(patternMinutes > 0 && 1440 % patternMinutes == 0, where);
        }
        QVERIFY(special);
    }

    void dailyIdDecodes()
    {
        const DecodeResult<QList<EventsSection>> decoded = decodeArray<EventsSection>(
            sectionWith(R"({"id": 1, "name": "Tequatl the Sunless", "daily_id": "tequatl_the_sunless"})"));
        QVERIFY2(decoded.ok(), qPrintable(decoded.error));
        QCOMPARE(decoded.value->at(0).segments.at(0).daily_id, QString("tequatl_the_sunless"));
    }

    // The world bosses are exactly those the API lists; the rest are hero's choice chests of maps.
    void embeddedDailyIdsAreTheApis()
    {
        const DecodeResult<QList<EventsSection>> decoded = decodeArray<EventsSection>(resource(":/documents/events.json"));
        QVERIFY2(decoded.ok(), qPrintable(decoded.error));
        QSet<QString> worldBosses;
        QSet<QString> mapChests;
        for (const EventsSection &section : *decoded.value) {
            for (const Event &event : section.segments) {
                if (event.daily_id)
                    (event.daily_id->endsWith("_heros_choice_chest") ? mapChests : worldBosses).insert(*event.daily_id);
            }
        }
        const QStringList listed = decodeArray<QString>(apiAnswer("worldbosses")).value.value_or(QStringList{});
        QCOMPARE(worldBosses, QSet<QString>(listed.cbegin(), listed.cend()));
        QVERIFY(mapChests.contains("verdant_brink_heros_choice_chest"));
    }

    void embeddedBestiaryDecodes()
    {
        const DecodeResult<QList<BeastCategory>> decoded = decodeArray<BeastCategory>(resource(":/documents/categories/beasts.json"));
        QVERIFY2(decoded.ok(), qPrintable(decoded.error));
        QVERIFY(decoded.value->size() >= 3);
        int unlockable = 0;
        for (const BeastCategory &category : *decoded.value) {
            QVERIFY(!category.races.isEmpty());
            for (const BeastRace &race : category.races) {
                QVERIFY2(race.icon.startsWith("https://") && !race.unlock_txt.isEmpty(), qPrintable(race.id));
                unlockable += race.unlock.has_value();
            }
        }
        QVERIFY(unlockable > 0);
    }
};

QTEST_APPLESS_MAIN(RecordCodecTest)
#include "tst_record_codec.moc"
