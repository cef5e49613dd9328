#include "e2e/end_to_end_scene.h"
#include "e2e/xdotool.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

namespace {

using Mapped = QList<bool>; // icon, strip, main window, watched events
// Nothing is watched, and without a compositor an empty watched window stays unmapped.
const Mapped overlayClosed{true, true, false, false};
const Mapped overlayOpen{true, true, true, false};
const QStringList toggleKeys{"ctrl", "shift", "F5"};
constexpr int helperTimeoutMs = 30000;

// The shared objects a process has mapped, by file name.
QStringList mappedLibraries(qint64 processId)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(processId));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList libraries;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.contains(".so"))
            libraries.append(QFileInfo(QString::fromLocal8Bit(line.mid(path))).fileName());
    }
    libraries.removeDuplicates();
    return libraries;
}

// Whether the screen shows the page in the main window's page area (below its title, right of
// its tabs): its light text over the dark backdrop the overlay paints there. A window just
// mapped shows what lay under it (the game's white field) until it is painted, which is no page.
bool thePageIsDrawnInThePageArea(const OverlayWindows &windows)
{
    const QRect main = windows.main.state.geometry;
    const QRect pageArea = main.adjusted(main.width() / 8, main.height() / 8, 0, 0);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int light = 0;
    int sampled = 0;
    for (int y = pageArea.top(); y <= pageArea.bottom(); y += 2) {
        for (int x = pageArea.left(); x <= pageArea.right(); x += 2, ++sampled)
            light += qGray(screen.pixel(x, y)) > 150 ? 1 : 0;
    }
    return light > 200 && light < sampled / 10;
}

// The page shows within the deadline, by the clock: each look grabs the whole screen. When it
// does not, the screen is kept for a person to look at.
bool waitForThePage(const EndToEndScene &scene)
{
    if (QTest::qWaitFor([&] { return thePageIsDrawnInThePageArea(scene.application->windows()); }, helperTimeoutMs))
        return true;
    scene.stage.saveScreen(QStringLiteral("web-page-not-drawn"));
    return false;
}

QList<qint64> childrenOf(qint64 processId)
{
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(processId));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + "/children"));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &child : file.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    children.append(child.trimmed().toLongLong());
        }
    }
    return children;
}

// Gone, or ended and waiting for whoever adopted it to collect it.
bool hasEnded(qint64 processId)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (command) state ...", where the command may hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

QString commandOf(qint64 processId)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(processId));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

// The web engine, the Qt Quick it draws with, and any GL driver (what a GL context loads:
// Mesa's vendor libraries, the DRI drivers, llvmpipe's LLVM). The GL dispatch stubs that Qt
// GUI links (libGLX, libEGL, libOpenGL, libGLdispatch) load nothing of a driver by themselves.
const QRegularExpression heavyLibrary(
    QStringLiteral("^(libQt6WebEngine|libQt6Quick|libQt6Qml|libGLX_mesa|libEGL_mesa|libgallium|libLLVM|.*_dri\\.so)"));

} // namespace

// What the application costs while no web page is open, and how the web helper comes and goes.
class WebFromOutsideTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_scene.emplace();
        m_scene->stage.settings().setString("general.windowToggleEvent", u"⌃ + ⇧ + F5"_qs);
        m_scene->stage.settings().setNumber("web.helperExitDelay", 2);
        QVERIFY(m_scene->startGame());
        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));
        QTRY_COMPARE(m_scene->application->mapped(), overlayClosed);
    }

    void cleanup() { m_scene.reset(); }

    void atRestTheOverlayMapsNoWebEngineAndNoGlDriver()
    {
        const qint64 overlay = m_scene->application->processId();
        const QStringList libraries = mappedLibraries(overlay);
        QVERIFY(!libraries.filter(QRegularExpression("^libQt6Widgets\\.so")).isEmpty()); // the maps are read
        const QStringList heavy = libraries.filter(heavyLibrary);
        QVERIFY2(heavy.isEmpty(), qPrintable(heavy.join(' ')));
        QVERIFY(childrenOf(overlay).isEmpty()); // no helper either
    }

    void homeStartsTheHelperWhichEndsAfterTheMainWindowClosed()
    {
        const qint64 overlay = m_scene->application->processId();
        QVERIFY(Xdotool::pressCombination(toggleKeys));
        QTRY_COMPARE(m_scene->application->mapped(), overlayOpen);
        // The home tab is the first shown: its page opens in the helper.
        QTRY_VERIFY_WITH_TIMEOUT(childrenOf(overlay).size() == 1, helperTimeoutMs);
        const qint64 helper = childrenOf(overlay).first();
        QCOMPARE(commandOf(helper), QString("kettlewick-web"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->stage.server().targets().contains("/wiki/Game_updates"), helperTimeoutMs);
        QVERIFY(mappedLibraries(overlay).filter(heavyLibrary).isEmpty());
        // The page is on screen, in the page area, and not only in the helper.
        QVERIFY(waitForThePage(*m_scene));
        m_scene->stage.saveScreen(QStringLiteral("home-in-the-helper"));

        QVERIFY(Xdotool::pressCombination(toggleKeys));
        QTRY_COMPARE(m_scene->application->mapped(), overlayClosed);
        QTRY_VERIFY_WITH_TIMEOUT(childrenOf(overlay).isEmpty(), helperTimeoutMs);

        // Opened again, the home page comes back in a new helper, drawn in the window made
        // anew after its old one was let go.
        QVERIFY(Xdotool::pressCombination(toggleKeys));
        QTRY_COMPARE(m_scene->application->mapped(), overlayOpen);
        QTRY_VERIFY_WITH_TIMEOUT(childrenOf(overlay).size() == 1, helperTimeoutMs);
        QVERIFY(childrenOf(overlay).first() != helper);
        QVERIFY(waitForThePage(*m_scene));
    }

    void theHelperEndsWithAKilledApplicationWhateverItIsDoing()
    {
        const qint64 overlay = m_scene->application->processId();
        QVERIFY(Xdotool::pressCombination(toggleKeys));
        // Once the helper runs: until its program starts, the child is still the overlay's copy.
        const auto helperRuns = [&] {
            const QList<qint64> children = childrenOf(overlay);
            return children.size() == 1 && commandOf(children.first()) == QLatin1String("kettlewick-web");
        };
        QVERIFY(QTest::qWaitFor(helperRuns, helperTimeoutMs));
        const auto helper = pid_t(childrenOf(overlay).first());
        // Stopped, it cannot see its connection close: only the kernel can end it.
        QCOMPARE(::kill(helper, SIGSTOP), 0);
        m_scene->application->kill();
        const bool ended = QTest::qWaitFor([&] { return hasEnded(helper); }, helperTimeoutMs);
        if (!ended)
            ::kill(helper, SIGKILL);
        QVERIFY(ended);
    }

private:
    std::optional<EndToEndScene> m_scene;
};

QTEST_MAIN(WebFromOutsideTest)
#include "tst_web_from_outside.moc"
