// The whole program against a bare Qt Widgets window measured in the same run, the stand-in
// game in front, each side in its own processes:
//   start-up: launches in pairs (the order swapped every pair), from the start of the process
//     to its first window mapped, as the X server reports it (SubstructureNotify on the root);
//   memory at rest: the overlay shown, the main window never opened, as PSS and private dirty
//     pages of the whole process tree, and how many processes it holds;
//   memory with the home page open, and the helper's exit delay (30 s) after closing the main
//     window again, each against the same process at rest before any page was opened, in
//     fresh processes, the median of their ratios;
//   idle CPU at rest, the watched-events window ticking, from the schedstat of every thread,
//     against the bare window with a 1 s timer.
// Run it in the headless session:
//   scripts/lib/headless-session build/<dir>/bench/bench_startup [start-up pairs, 15] [idle seconds, 60]

#include "first_map_watch.h"
#include "process_tree.h"

#include "e2e/end_to_end_stage.h"
#include "e2e/fake_game_process.h"
#include "e2e/kettlewick_process.h"
#include "e2e/xdotool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

constexpr int patienceMs = 30000;
constexpr int settleMs = 5000;
constexpr int restPairs = 3;
constexpr int homeRuns = 5;
constexpr int helperExitDelayMs = 30000;
const QString apiKey = QStringLiteral("0C9F3D2A-7B41-4E8C-9A65-1D2E3F4A5B6C7D8E9F00-1A2B-4C3D-8E9F-0A1B2C3D4E5F");
const QStringList toggleKeys{"ctrl", "shift", "F5"};

double ratio(double value, double baseline)
{
    return baseline > 0 ? value / baseline : 0;
}

struct Memory {
    qint64 proportional = 0;
    qint64 privateDirty = 0;
    qint64 resident = 0;
    qint64 processes = 0;
};

Memory memoryOf(qint64 processId)
{
    const ProcessTree tree = ProcessTree::of(processId);
    return {tree.proportionalKilobytes, tree.privateDirtyKilobytes, tree.residentKilobytes,
            qint64(tree.processIds.size())};
}

void printMemory(const char *what, const Memory &memory, const Memory &bare)
{
    std::printf("  %-28s PSS %7.1f MiB (%5.2f x)  private dirty %7.1f MiB (%5.2f x)  RSS %7.1f MiB (%5.2f x)  "
                "%lld process(es)\n",
                what, memory.proportional / 1024.0, ratio(memory.proportional, bare.proportional),
                memory.privateDirty / 1024.0, ratio(memory.privateDirty, bare.privateDirty), memory.resident / 1024.0,
                ratio(memory.resident, bare.resident), memory.processes);
}

class Programs {
public:
    Programs()
    {
        m_stage.storeApiKey(apiKey);
        m_stage.settings().setString(QStringLiteral("general.windowToggleEvent"), u"⌃ + ⇧ + F5"_qs);
        // Two events in the watched-events window, which counts them down every second.
        m_stage.settings().setString(QStringLiteral("events.watching"),
                                     QStringLiteral("[\"Svanir Shaman Chief\",\"Tequatl the Sunless\"]"));
        m_stage.settings().setNumber(QStringLiteral("timer.watchedWindowDuration"), 180);
        m_game.start();
    }

    qint64 bareStartUp()
    {
        m_game.activate();
        QProcess bare;
        QElapsedTimer clock;
        clock.start();
        bare.start(QStringLiteral(BARE_WINDOW), {});
        const qint64 elapsed = m_maps.waitForFirstMap(bare.processId(), clock, patienceMs);
        bare.kill();
        bare.waitForFinished();
        return elapsed;
    }

    qint64 applicationStartUp()
    {
        m_game.activate();
        KettlewickProcess application(m_stage.configHome());
        QElapsedTimer clock;
        clock.start();
        application.launch();
        return m_maps.waitForFirstMap(application.processId(), clock, patienceMs);
    }

    // Both at rest, side by side: memory, then CPU over `idleSeconds` when asked.
    bool measureRest(QList<Memory> &bareMemory, QList<Memory> &restMemory, int idleSeconds, double &bareCpu,
                     double &restCpu)
    {
        QProcess bare;
        QElapsedTimer clock;
        clock.start();
        bare.start(QStringLiteral(BARE_WINDOW), {QStringLiteral("--tick")});
        // Mapped, it takes the focus; the overlay then shows over the game.
        if (m_maps.waitForFirstMap(bare.processId(), clock, patienceMs) < 0)
            return false;
        m_game.activate();
        KettlewickProcess application(m_stage.configHome());
        if (!application.start() || !QTest::qWaitFor([&] { return application.mapped().first(); }, patienceMs))
            return false;
        QTest::qWait(settleMs);
        bareMemory.append(memoryOf(bare.processId()));
        restMemory.append(memoryOf(application.processId()));
        if (idleSeconds > 0) {
            const qint64 bareBefore = ProcessTree::of(bare.processId()).cpuNanoseconds;
            const qint64 restBefore = ProcessTree::of(application.processId()).cpuNanoseconds;
            QTest::qWait(idleSeconds * 1000);
            const double spell = idleSeconds * 1e9;
            bareCpu = (ProcessTree::of(bare.processId()).cpuNanoseconds - bareBefore) / spell * 100;
            restCpu = (ProcessTree::of(application.processId()).cpuNanoseconds - restBefore) / spell * 100;
        }
        bare.kill();
        bare.waitForFinished();
        return true;
    }

    // The main window opened on its home page, then closed for the helper's exit delay.
    bool measureHome(Memory &open, Memory &closed, Memory &rest)
    {
        m_game.activate();
        KettlewickProcess application(m_stage.configHome());
        if (!application.start() || !QTest::qWaitFor([&] { return application.mapped().first(); }, patienceMs))
            return false;
        QTest::qWait(settleMs);
        rest = memoryOf(application.processId());
        m_stage.server().clearRequests();
        Xdotool::pressCombination(toggleKeys);
        if (!QTest::qWaitFor([&] { return m_stage.server().targets().contains("/wiki/Game_updates"); }, patienceMs))
            return false;
        QTest::qWait(settleMs);
        open = memoryOf(application.processId());
        Xdotool::pressCombination(toggleKeys);
        if (!QTest::qWaitFor([&] { return !application.windows().main.state.viewable; }, patienceMs))
            return false;
        QTest::qWait(helperExitDelayMs + settleMs);
        closed = memoryOf(application.processId());
        return true;
    }

private:
    EndToEndStage m_stage;
    FakeGameProcess m_game;
    FirstMapWatch m_maps;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    writeBackPageCache();
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int idleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    Programs programs;

    QList<qint64> bare, kettlewick;
    QList<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        // Swapped every pair, so neither side always meets the disk cache the other warmed.
        const bool bareFirst = pair % 2 == 0;
        const qint64 first = bareFirst ? programs.bareStartUp() : programs.applicationStartUp();
        const qint64 second = bareFirst ? programs.applicationStartUp() : programs.bareStartUp();
        const qint64 bareMs = bareFirst ? first : second;
        const qint64 kettlewickMs = bareFirst ? second : first;
        if (bareMs < 0 || kettlewickMs < 0) {
            std::puts("a program mapped no window");
            return 1;
        }
        bare.append(bareMs);
        kettlewick.append(kettlewickMs);
        ratios.append(ratio(kettlewickMs, bareMs));
    }
    std::printf("start-up to the first mapped window, %d pairs\n", pairs);
    std::printf("  bare window %6lld ms (median)\n", median(bare));
    std::printf("  Kettlewick  %6lld ms (median)   %5.2f x the bare window (median of the pairs' ratios)\n",
                median(kettlewick), medianOf(ratios));

    QList<Memory> bareMemory, restMemory;
    double bareCpu = 0, restCpu = 0;
    for (int pair = 0; pair < restPairs; ++pair) {
        if (!programs.measureRest(bareMemory, restMemory, pair == 0 ? idleSeconds : 0, bareCpu, restCpu)) {
            std::puts("the overlay did not come to rest");
            return 1;
        }
    }
    const auto medianMemory = [](const QList<Memory> &runs) {
        QList<qint64> proportional, privateDirty, resident;
        qint64 processes = 0;
        for (const Memory &run : runs) {
            proportional.append(run.proportional);
            privateDirty.append(run.privateDirty);
            resident.append(run.resident);
            processes = std::max(processes, run.processes);
        }
        return Memory{median(proportional), median(privateDirty), median(resident), processes};
    };
    const Memory bareRest = medianMemory(bareMemory);
    std::printf("memory of the process tree, median of %d pairs\n", restPairs);
    printMemory("bare window", bareRest, bareRest);
    printMemory("Kettlewick at rest", medianMemory(restMemory), bareRest);

    std::printf("the main window on its home page, then closed, in %d runs\n", homeRuns);
    QList<Memory> openMemory, closedMemory;
    QList<double> proportionalRatios, privateDirtyRatios, residentRatios;
    for (int run = 0; run < homeRuns; ++run) {
        Memory open, closed, rest;
        if (!programs.measureHome(open, closed, rest)) {
            std::puts("the home page did not open and close");
            return 1;
        }
        openMemory.append(open);
        closedMemory.append(closed);
        proportionalRatios.append(ratio(closed.proportional, rest.proportional));
        privateDirtyRatios.append(ratio(closed.privateDirty, rest.privateDirty));
        residentRatios.append(ratio(closed.resident, rest.resident));
        // PSS moves with every other process mapping the same libraries meanwhile.
        std::printf("  run %d, after closing / at rest: PSS %5.2f x, private dirty %5.2f x, RSS %5.2f x\n", run + 1,
                    proportionalRatios.last(), privateDirtyRatios.last(), residentRatios.last());
    }
    printMemory("Kettlewick, home page open", medianMemory(openMemory), bareRest);
    printMemory("35 s after closing it", medianMemory(closedMemory), bareRest);
    std::printf("  after closing / the same process at rest: PSS %5.2f x, private dirty %5.2f x, RSS %5.2f x "
                "(medians of the runs' ratios)\n",
                medianOf(proportionalRatios), medianOf(privateDirtyRatios), medianOf(residentRatios));

    std::printf("idle CPU over %d s, percent of one core\n", idleSeconds);
    std::printf("  bare window, 1 s timer  %7.4f %%\n", bareCpu);
    std::printf("  Kettlewick at rest      %7.4f %%   %5.2f x the bare window\n", restCpu, ratio(restCpu, bareCpu));
    return 0;
}
