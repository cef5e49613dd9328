#pragma once

// What the timers views need around them in tests, snapshots and benchmarks: the embedded
// schedule, a fixed local time, and a ClipboardManager over a US layout whose key events
// are recorded instead of sent.

#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "platform/xkb_layout_probe.h"
#include "data/record_codec.h"
#include "data/timeline_clock.h"

#include <QFile>
#include <QMap>
#include <QTimeZone>

#include <memory>

inline QList<EventsSection> embeddedSchedule()
{
    QFile file(QStringLiteral(":/documents/events.json"));
    file.open(QIODevice::ReadOnly);
    return decodeArray<EventsSection>(file.readAll()).value.value_or(QList<EventsSection>{});
}

// A local time of 14 March 2024 in a zone `offsetSeconds` east of UTC.
inline TimelineClock localClock(QTime time, int offsetSeconds = 0)
{
    return TimelineClock::fixedAt(QDateTime(QDate(2024, 3, 14), time, QTimeZone(offsetSeconds)));
}

// The minute `minutes` of the timeline scale in UTC (where the scale starts at local midnight).
inline TimelineClock clockAtMinute(int minutes)
{
    return localClock(QTime(0, 0).addSecs(minutes * 60));
}

inline Event scheduledEvent(qint64 id, const QString &name, std::optional<qint64> lfg = {},
                        std::optional<QString> chatlink = QStringLiteral("[&BKgBAAA=]"))
{
    Event event;
    event.id = id;
    event.name = name;
    event.lfg = lfg;
    event.chatlink = chatlink;
    return event;
}

inline AchievementCompletition progressRecord(qint64 id, bool done)
{
    AchievementCompletition record;
    record.id = id;
    record.max = 1;
    record.current = done ? 1 : 0;
    record.done = done;
    return record;
}

// One event placed in a section at a start minute (its slot's minute, lfg not taken off);
// the placements of a section come in start order.
struct Placement {
    qint64 sectionId;
    QString sectionName;
    Event event;
    int start;
};

// Sections that hold exactly the placements, on a UTC clock (the day starts at minute 0):
// the gaps between them are slots of an event no filter ever shows. An occurrence's id is
// start - lfg + section id / 100 + event id / 10000.
inline QList<EventsSection> scheduleOf(const QList<Placement> &placements)
{
    Event gap;
    gap.id = 99;
    QMap<qint64, EventsSection> sections;
    QMap<qint64, int> clocks;
    for (const Placement &placement : placements) {
        EventsSection &section = sections[placement.sectionId];
        if (section.segments.isEmpty()) {
            section.id = placement.sectionId;
            section.name = placement.sectionName;
            section.category = QStringLiteral("Core Tyria");
            section.active = true;
            section.segments = {gap};
            section.sequences.pattern = {{gap.id, 1440}};
        }
        if (std::none_of(section.segments.cbegin(), section.segments.cend(),
                         [&placement](const Event &event) { return event.id == placement.event.id; }))
            section.segments << placement.event;
        int &clock = clocks[placement.sectionId];
        if (placement.start > clock)
            section.sequences.partial << EventTimelineData{gap.id, placement.start - clock};
        section.sequences.partial << EventTimelineData{placement.event.id, 1};
        clock = placement.start + 1;
    }
    return sections.values();
}

class KeyboardFixture {
public:
    ClipboardManager &clipboardManager() { return m_manager; }
    RecordingInjector &injector() { return m_injector; }

private:
    std::unique_ptr<XkbLayoutProbe> m_layout = XkbLayoutProbe::fromNames("us");
    RecordingInjector m_injector;
    FocusDouble m_focus;
    ClipboardManager m_manager{*m_layout, m_injector, m_focus};
};
