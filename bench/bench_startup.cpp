// The whole program, against a bare Qt Widgets window measured in the same run: start-up
// to the first mapped window, then resident memory and CPU over an idle spell with the
// overlay shown (the stand-in game in front, the main window open on its first tab, the
// schedule loaded from the loopback servers). CPU is given per minute of idling.
// Run it in the headless session:
//   scripts/lib/headless-session build/<dir>/bench/bench_startup [idle seconds, 60] [start-ups, 5]

#include "e2e/end_to_end_stage.h"
#include "e2e/fake_game_process.h"
#include "e2e/kettlewick_process.h"
#include "e2e/process_usage.h"
#include "e2e/x_windows.h"
#include "e2e/xdotool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr qint64 patienceMilliseconds = 30000;
constexpr int settleMilliseconds = 5000;
const QString apiKey = QStringLiteral("0C9F3D2A-7B41-4E8C-9A65-1D2E3F4A5B6C7D8E9F00-1A2B-4C3D-8E9F-0A1B2C3D4E5F");

// Milliseconds on `clock` until a window of the process is mapped; -1 when none comes.
qint64 untilFirstMappedWindow(const XWindows &display, const std::function<qint64()> &processId,
                              const QElapsedTimer &clock)
{
    while (clock.elapsed() < patienceMilliseconds) {
        for (quint32 window : display.ofProcess(processId())) {
            if (display.state(window).viewable)
                return clock.elapsed();
        }
        QCoreApplication::processEvents(); // the loopback servers answer meanwhile
        QThread::msleep(2);
    }
    return -1;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

double megabytes(qint64 kilobytes)
{
    return double(kilobytes) / 1024.0;
}

void printRatio(double value, double baseline)
{
    if (baseline > 0)
        std::printf("   %6.2f x the bare window\n", value / baseline);
    else
        std::printf("   (the bare window used none)\n");
}

class Programs {
public:
    Programs() : m_stage(std::make_unique<EndToEndStage>())
    {
        m_stage->storeApiKey(apiKey);
        m_stage->settings().setString(QStringLiteral("general.windowToggleEvent"), u"⌃ + ⇧ + F5"_qs);
        m_game.start();
    }

    qint64 bareStartUp()
    {
        m_game.activate();
        QProcess bare;
        QElapsedTimer clock;
        clock.start();
        bare.start(QStringLiteral(BARE_WINDOW), {});
        const qint64 elapsed = untilFirstMappedWindow(m_display, [&bare] { return bare.processId(); }, clock);
        bare.kill();
        bare.waitForFinished();
        return elapsed;
    }

    qint64 applicationStartUp()
    {
        m_game.activate();
        KettlewickProcess application(m_stage->configHome());
        QElapsedTimer clock;
        clock.start();
        application.launch();
        return untilFirstMappedWindow(m_display, [&application] { return application.processId(); }, clock);
    }

    bool measureIdle(int seconds)
    {
        m_game.activate();
        QProcess bare;
        bare.start(QStringLiteral(BARE_WINDOW), {});
        KettlewickProcess application(m_stage->configHome());
        application.start();
        QElapsedTimer clock;
        clock.start();
        untilFirstMappedWindow(m_display, [&bare] { return bare.processId(); }, clock);
        // The bare window took the focus; the overlay shows over the game.
        m_game.activate();
        Xdotool::pressCombination({"ctrl", "shift", "F5"});
        if (!QTest::qWaitFor([&application] { return application.windows().main.state.viewable; },
                             patienceMilliseconds)) {
            std::puts("the main window did not open");
            return false;
        }
        QTest::qWait(settleMilliseconds);

        const ProcessUsage bareBefore = ProcessUsage::of(bare.processId());
        const ProcessUsage applicationBefore = ProcessUsage::of(application.processId());
        qint64 bareResident = 0, applicationOwn = 0, applicationHelpers = 0;
        for (int second = 0; second < seconds; ++second) {
            QTest::qWait(1000);
            const ProcessUsage bareNow = ProcessUsage::of(bare.processId());
            const ProcessUsage applicationNow = ProcessUsage::of(application.processId());
            bareResident += bareNow.residentKilobytes();
            applicationOwn += applicationNow.ownResidentKilobytes;
            applicationHelpers += applicationNow.helpersResidentKilobytes;
        }
        const double perMinute = 60.0 / seconds;
        const double bareCpu = (ProcessUsage::of(bare.processId()).cpuSeconds - bareBefore.cpuSeconds) * perMinute;
        const double applicationCpu =
            (ProcessUsage::of(application.processId()).cpuSeconds - applicationBefore.cpuSeconds) * perMinute;
        const double bareMemory = megabytes(bareResident / seconds);
        const double ownMemory = megabytes(applicationOwn / seconds);
        const double helperMemory = megabytes(applicationHelpers / seconds);

        std::printf("idle %d s with the overlay shown (averages over the spell)\n", seconds);
        std::printf("  resident memory  bare window %7.1f MB\n", bareMemory);
        std::printf("                   Kettlewick  %7.1f MB (process)", ownMemory);
        printRatio(ownMemory, bareMemory);
        std::printf("                   Kettlewick  %7.1f MB (with %.1f MB of web engine helpers)",
                    ownMemory + helperMemory, helperMemory);
        printRatio(ownMemory + helperMemory, bareMemory);
        std::printf("  CPU per minute   bare window %7.3f s\n", bareCpu);
        std::printf("                   Kettlewick  %7.3f s", applicationCpu);
        printRatio(applicationCpu, bareCpu);
        bare.kill();
        bare.waitForFinished();
        return true;
    }

private:
    std::unique_ptr<EndToEndStage> m_stage;
    FakeGameProcess m_game;
    XWindows m_display;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int startUps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Programs programs;

    // Alternating, so both meet the same disk cache and the same load.
    QList<qint64> bare, kettlewick;
    for (int round = 0; round < startUps; ++round) {
        bare.append(programs.bareStartUp());
        kettlewick.append(programs.applicationStartUp());
    }
    if (bare.contains(-1) || kettlewick.contains(-1)) {
        std::puts("a program showed no window");
        return 1;
    }
    std::printf("start-up to the first mapped window (median of %d)\n", startUps);
    std::printf("  bare window %6lld ms\n", median(bare));
    std::printf("  Kettlewick  %6lld ms", median(kettlewick));
    printRatio(double(median(kettlewick)), double(median(bare)));

    return programs.measureIdle(idleSeconds) ? 0 : 1;
}
