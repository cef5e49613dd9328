// Resident memory of the web views: a window with a web view store whose page was never
// asked for should cost what a bare window costs; the first page is the expensive step.
// Each stage runs in a child process of this program (a fresh address space each), a few
// times; the medians are compared with the bare Qt Widgets window measured in the same run.
// The bare window is this program too, so it already carries what linking the web engine
// costs at start: Qt creates the engine's shared GL context with the QApplication.
// Run it in the headless session: scripts/lib/headless-session build/<dir>/bench/bench_web_memory

#include "web/web_engine_setup.h"
#include "web/web_view.h"
#include "web/web_view_store.h"

#include "support/loopback_http_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int runsPerStage = 3;
constexpr int settleMs = 1000;

const QStringList stages{"bare", "store", "page"};

const QByteArray servedPage = "<html><head><title>Game updates</title></head><body>"
                              "<div id=\"content\" class=\"mw-body\"><h1>Game updates</h1>"
                              "<p>Release notes of the <a href=\"/wiki/Living_World\">living world</a>.</p>"
                              "<table class=\"wikitable\"><tr><th>Date</th><td>2024-03-19</td></tr></table>"
                              "</div></body></html>";

qint64 residentKilobytes(const QString &pid)
{
    QFile status("/proc/" + pid + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The engine's helper processes (zygote, renderer, utility) are descendants of this one.
qint64 descendantsResidentKilobytes(const QString &pid)
{
    qint64 total = 0;
    const QDir tasks("/proc/" + pid + "/task");
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + "/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (child.trimmed().isEmpty())
                continue;
            const QString childPid = QString::fromLatin1(child.trimmed());
            total += residentKilobytes(childPid) + descendantsResidentKilobytes(childPid);
        }
    }
    return total;
}

// One stage in this process; prints "<own kB> <helpers kB>".
int measureStage(int argc, char **argv, const QString &stage)
{
    if (stage != "bare")
        prepareWebEngine();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(900, 600);
    auto *layout = new QVBoxLayout(&window);
    std::unique_ptr<WebViewStore> store;
    LoopbackHttpServer server;
    server.serve("/wiki/Game_updates", {200, servedPage, "text/html", false, 0});

    if (stage != "bare")
        store = std::make_unique<WebViewStore>();
    if (stage == "page")
        layout->addWidget(new WebView(*store));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (stage == "page") {
        QSignalSpy finished(store->webView()->page(), &QWebEnginePage::loadFinished);
        store->loadUrl(server.url("/wiki/Game_updates").toString());
        if (!finished.wait(30000) || !finished.first().first().toBool())
            return 1;
    }
    QTest::qWait(settleMs);

    const QString self = QString::number(QCoreApplication::applicationPid());
    std::printf("%lld %lld\n", residentKilobytes(self), descendantsResidentKilobytes(self));
    std::fflush(stdout);
    return 0;
}

struct Figures {
    qint64 own = 0;
    qint64 helpers = 0;
};

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

bool runStage(const QString &program, const QString &stage, Figures &figures)
{
    QList<qint64> own;
    QList<qint64> helpers;
    for (int run = 0; run < runsPerStage; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {stage});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::fprintf(stderr, "stage %s failed\n", qPrintable(stage));
            return false;
        }
        const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
        if (values.size() != 2)
            return false;
        own.append(values.at(0).toLongLong());
        helpers.append(values.at(1).toLongLong());
    }
    figures = {median(own), median(helpers)};
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && stages.contains(QString::fromLatin1(argv[1])))
        return measureStage(argc, argv, QString::fromLatin1(argv[1]));

    const QString program = QString::fromLocal8Bit(argv[0]);
    QList<Figures> figures(stages.size());
    for (qsizetype index = 0; index < stages.size(); ++index) {
        if (!runStage(program, stages.at(index), figures[index]))
            return 1;
    }

    const Figures &bare = figures.first();
    std::printf("resident memory, median of %d runs each (VmRSS; helpers = the web engine's processes)\n",
                runsPerStage);
    std::printf("%-6s %10s %12s %14s %16s\n", "stage", "own kB", "helpers kB", "own / bare", "all / bare");
    for (qsizetype index = 0; index < stages.size(); ++index) {
        const Figures &stage = figures.at(index);
        std::printf("%-6s %10lld %12lld %14.2f %16.2f\n", qPrintable(stages.at(index)), stage.own, stage.helpers,
                    double(stage.own) / double(bare.own), double(stage.own + stage.helpers) / double(bare.own));
    }
    return 0;
}
