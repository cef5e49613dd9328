#include "e2e/kettlewick_process.h"

#include "e2e/xdotool.h"

#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>

namespace {
constexpr int startPatienceMilliseconds = 20000;
constexpr int closePatienceMilliseconds = 5000;
} // namespace

KettlewickProcess::KettlewickProcess(const QString &configHome)
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

KettlewickProcess::~KettlewickProcess()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

void KettlewickProcess::setClock(const QString &localTime, const QString &timeZone)
{
    m_environment.insert(QStringLiteral("TZ"), timeZone);
    m_environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAKETIME_LIBRARY));
    m_environment.insert(QStringLiteral("FAKETIME"), u'@' + localTime);
    // Timers keep the real monotonic clock, so they neither jump nor stall.
    m_environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
}

void KettlewickProcess::exposeToScreenReaders()
{
    m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

bool KettlewickProcess::launch()
{
    m_process.setProcessEnvironment(m_environment);
    m_process.start(QStringLiteral(KETTLEWICK_E2E_APPLICATION), {});
    return m_process.waitForStarted();
}

bool KettlewickProcess::start()
{
    if (!launch())
        return false;
    const QDeadlineTimer deadline(startPatienceMilliseconds);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        if (OverlayWindows::of(m_display, processId()))
            return true;
        QTest::qWait(20);
    }
    return false;
}

OverlayWindows KettlewickProcess::windows() const
{
    return OverlayWindows::of(m_display, processId()).value_or(OverlayWindows());
}

bool KettlewickProcess::openMenu()
{
    const int shownBefore = shownPopups();
    return Xdotool::click(windows().icon.state.geometry.center(), 3)
        && QTest::qWaitFor([&] { return shownPopups() > shownBefore; });
}

int KettlewickProcess::shownPopups() const
{
    const QList<quint32> windows = m_display.ofProcess(processId());
    return int(std::count_if(windows.cbegin(), windows.cend(), [this](quint32 window) {
        const XWindows::State state = m_display.state(window);
        return state.popup && state.viewable;
    }));
}

void KettlewickProcess::kill()
{
    const qint64 id = processId();
    m_process.kill();
    m_process.waitForFinished();
    // Its keys still in the server's queue are let go of too.
    if (!QTest::qWaitFor([&] { return !m_display.hasConnectionsOf(id); }, closePatienceMilliseconds))
        qWarning("the X server still serves the killed application");
    m_display.releasePressedKeys();
}

bool KettlewickProcess::waitForExit(int timeoutMilliseconds)
{
    return m_process.waitForFinished(timeoutMilliseconds);
}

QString KettlewickProcess::output()
{
    m_output += QString::fromUtf8(m_process.readAll());
    return m_output;
}
