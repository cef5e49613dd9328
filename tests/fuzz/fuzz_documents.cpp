// The schedule and bestiary documents, as a changed or damaged download could bring them:
// decoded strictly, and a schedule that decodes rebuilds the day's timeline in one of
// several zones and is asked for its upcoming events, as the timers page would.
#include "app/preferences.h"
#include "data/record_codec.h"
#include "data/timeline.h"
#include "data/timeline_clock.h"
#include "platform/secure_store.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <array>
#include <cstdint>
#include <memory>

namespace {

struct Environment {
    QTemporaryDir directory;
    SettingsStore store{directory.filePath(QStringLiteral("settings.sqlite3"))};
    SecureStore secureStore{QStringLiteral("morrowfen.Kettlewick.fuzz")};
    Preferences preferences{store, secureStore};
};

Environment *environment = nullptr;

// Zones west and east of UTC, a half-hour one, and one across the date line.
constexpr std::array<int, 4> offsets{-10 * 3600, 0, 5 * 3600 + 1800, 14 * 3600};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    environment = new Environment;
    // Every kind shown, so every section takes part.
    for (const char *kind : {"timer.isTimer", "timer.isEvent", "timer.isSpecialEvent"})
        environment->preferences.setBoolean(QString::fromLatin1(kind), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    decodeArray<BeastCategory>(body);
    const DecodeResult<QList<EventsSection>> schedule = decodeArray<EventsSection>(body);
    if (!schedule.ok())
        return 0;
    const int offset = offsets[size % offsets.size()];
    const TimelineClock clock = TimelineClock::fixedAt(QDateTime(QDate(2024, 3, 31), QTime(23, 50), QTimeZone(offset)));
    Timeline timeline;
    timeline.rebuild(*schedule.value, {}, environment->preferences, clock);
    const int now = timelineNow(clock);
    timeline.upcomingEvents(now, false, environment->preferences);
    timeline.upcomingEvents(now, true, environment->preferences);
    for (const TimelineEvent &event : timeline.events())
        startTime(event);
    return 0;
}
