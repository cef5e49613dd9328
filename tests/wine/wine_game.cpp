#include "wine/wine_game.h"

#include <QDir>
#include <QFile>
#include <QDebug>
#include <QTest>

namespace {

using namespace std::chrono_literals;

// Wine's first start in a new prefix builds the whole prefix: on a loaded machine, minutes.
constexpr int prefixMilliseconds = 600000;
constexpr int startMilliseconds = 120000;

QString windowsPath(const QString &path)
{
    return QStringLiteral("Z:") + QDir::toNativeSeparators(path).replace(u'/', u'\\');
}

} // namespace

WineGame::WineGame() = default;

WineGame::~WineGame()
{
    stop();
}

QProcessEnvironment WineGame::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), m_directory.filePath(QStringLiteral("prefix")));
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No Mono or Gecko installers: the prefix needs neither.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    return environment;
}

QString WineGame::prepare()
{
    if (QStringLiteral(MINGW_CC).isEmpty() || QStringLiteral(WINE_PROGRAM).isEmpty())
        return QStringLiteral("x86_64-w64-mingw32-gcc or wine is not installed");
    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral(MINGW_CC), {QStringLiteral("-O2"), QStringLiteral("-mwindows"),
                                              QStringLiteral("-o"), m_directory.filePath(QStringLiteral("gw2-64.exe")),
                                              QStringLiteral(STAND_IN_SOURCE)});
    if (!compiler.waitForFinished(120000) || compiler.exitCode() != 0)
        return QStringLiteral("the stand-in did not build: ") + QString::fromUtf8(compiler.readAll());
    QProcess boot;
    boot.setProcessEnvironment(environment());
    boot.setProcessChannelMode(QProcess::MergedChannels);
    boot.start(QStringLiteral(WINE_PROGRAM), {QStringLiteral("wineboot"), QStringLiteral("-i")});
    if (!boot.waitForFinished(prefixMilliseconds) || boot.exitCode() != 0)
        return QStringLiteral("Wine cannot start here: ") + QString::fromUtf8(boot.readAll()).right(400);
    return {};
}

bool WineGame::start(int frameMilliseconds)
{
    QFile::remove(m_directory.filePath(QStringLiteral("log")));
    m_mark = 0;
    m_process.setProcessEnvironment(environment());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{m_directory.filePath(QStringLiteral("gw2-64.exe")),
                          windowsPath(m_directory.filePath(QStringLiteral("log")))};
    if (frameMilliseconds > 0)
        arguments.append(QString::number(frameMilliseconds));
    m_process.start(QStringLiteral(WINE_PROGRAM), arguments);
    const bool ready = m_process.waitForStarted()
        && QTest::qWaitFor([this] { return logLines().contains(QStringLiteral("ready")); }, startMilliseconds);
    if (!ready)
        qWarning() << "the stand-in did not come up:" << m_process.state() << m_process.exitCode() << allLogLines();
    return ready;
}

void WineGame::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Ends the Wine processes of this prefix only.
    QProcess server;
    server.setProcessEnvironment(environment());
    server.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    server.waitForFinished(30000);
    m_process.waitForFinished(30000);
}

QStringList WineGame::allLogLines() const
{
    QFile file(m_directory.filePath(QStringLiteral("log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
}

QString WineGame::text() const
{
    QString text;
    for (const QString &line : logLines()) {
        if (!line.startsWith(QStringLiteral("char ")))
            continue;
        const QChar unit(char16_t(line.sliced(5).toUInt(nullptr, 16)));
        if (unit == u'\t' || unit.category() != QChar::Other_Control)
            text += unit;
    }
    return text;
}

QStringList WineGame::keyDowns() const
{
    QStringList downs;
    for (const QString &line : logLines()) {
        if (line.startsWith(QStringLiteral("keydown ")))
            downs.append(line.sliced(8));
    }
    return downs;
}
