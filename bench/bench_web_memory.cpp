// Memory of the web views against a bare Qt Widgets window measured in the same run, with
// the process tree counted as PSS and private dirty pages: a window whose web view store
// never asked for a page, the same with a page shown (the web helper and the engine's
// processes counted in), and after the page area has been hidden past the helper's exit
// delay. Each stage runs in a fresh child process of this program, which links no web
// engine; the stages take turns, so the bare window shares each run's conditions.
// Run it in the headless session: scripts/lib/headless-session build/<dir>/bench/bench_web_memory [runs, 5]

#include "process_tree.h"

#include "support/loopback_http_server.h"
#include "web/web_helper_client.h"
#include "web/web_view.h"
#include "web/web_view_store.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

constexpr int settleMs = 2000;
constexpr int pageTimeoutMs = 30000;
constexpr auto exitDelay = 1s;

const QStringList stages{"bare", "store", "page", "closed"};

const QByteArray servedPage = "<html><head><title>Game updates</title></head><body>"
                              "<div id=\"content\" class=\"mw-body\"><h1>Game updates</h1>"
                              "<p>Release notes of the <a href=\"/wiki/Living_World\">living world</a>.</p>"
                              "<table class=\"wikitable\"><tr><th>Date</th><td>2024-03-19</td></tr></table>"
                              "</div></body></html>";

bool waitForPage(WebViewStore &store)
{
    return QTest::qWaitFor([&store] { return store.navigationState().progress == 100 && !store.navigationState().loading; },
                           pageTimeoutMs);
}

// One stage in this process; prints "<PSS kB> <private dirty kB> <processes>".
int measureStage(int argc, char **argv, const QString &stage)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    WebHelperClient::setHelperPath(QStringLiteral(KETTLEWICK_WEB_HELPER));
    WebHelperClient::shared().setExitDelay(exitDelay);
    QWidget window;
    window.resize(900, 600);
    auto *layout = new QVBoxLayout(&window);
    LoopbackHttpServer server;
    server.serve("/wiki/Game_updates", {200, servedPage, "text/html", false, 0});
    WebViewStore store;
    if (stage != "bare")
        layout->addWidget(new WebView(store));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (stage == "page" || stage == "closed") {
        store.loadUrl(server.url("/wiki/Game_updates").toString());
        if (!waitForPage(store))
            return 1;
    }
    if (stage == "closed") {
        QTest::qWait(settleMs);
        window.hide();
        if (!QTest::qWaitFor([] { return !WebHelperClient::shared().isRunning(); }, pageTimeoutMs))
            return 1;
    }
    QTest::qWait(settleMs);

    const ProcessTree tree = ProcessTree::of(QCoreApplication::applicationPid());
    std::printf("%lld %lld %lld\n", tree.proportionalKilobytes, tree.privateDirtyKilobytes,
                qint64(tree.processIds.size()));
    std::fflush(stdout);
    return 0;
}

struct Figures {
    QList<qint64> proportional;
    QList<qint64> privateDirty;
    qint64 processes = 0;
};

bool runStage(const QString &program, const QString &stage, Figures &figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {stage});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::fprintf(stderr, "stage %s failed\n", qPrintable(stage));
        return false;
    }
    const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
    if (values.size() != 3)
        return false;
    figures.proportional.append(values.at(0).toLongLong());
    figures.privateDirty.append(values.at(1).toLongLong());
    figures.processes = std::max(figures.processes, values.at(2).toLongLong());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && stages.contains(QString::fromLatin1(argv[1])))
        return measureStage(argc, argv, QString::fromLatin1(argv[1]));

    writeBackPageCache();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString program = QString::fromLocal8Bit(argv[0]);
    QList<Figures> figures(stages.size());
    for (int run = 0; run < runs; ++run) {
        for (qsizetype index = 0; index < stages.size(); ++index) {
            if (!runStage(program, stages.at(index), figures[index]))
                return 1;
        }
    }

    const qint64 barePss = median(figures.first().proportional);
    const qint64 bareDirty = median(figures.first().privateDirty);
    std::printf("memory of the process tree, median of %d runs per stage, against the bare window\n", runs);
    std::printf("%-7s %10s %9s %18s %9s %10s\n", "stage", "PSS kB", "/ bare", "private dirty kB", "/ bare",
                "processes");
    for (qsizetype index = 0; index < stages.size(); ++index) {
        const Figures &stage = figures.at(index);
        const qint64 pss = median(stage.proportional);
        const qint64 dirty = median(stage.privateDirty);
        std::printf("%-7s %10lld %9.2f %18lld %9.2f %10lld\n", qPrintable(stages.at(index)), pss,
                    double(pss) / double(barePss), dirty, double(dirty) / double(bareDirty), stage.processes);
    }
    return 0;
}
