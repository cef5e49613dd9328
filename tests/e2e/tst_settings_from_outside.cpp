#include "e2e/accessibility_tree.h"
#include "e2e/end_to_end_scene.h"
#include "e2e/xdotool.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

constexpr int stripButtonSide = 30;
const QString frameKey = QStringLiteral("window.WatchedEvents.frame");
const QString bowKey = u"emoji.🙇.time"_qs;   // the first command of a fresh strip
const QString cheerKey = u"emoji.🥳.time"_qs; // the second
const QString pastingToggleText = u"Enable pasting (⌃ + V) if GW2 is missing system clipboard support"_qs;

enum class Write { emote, frame };

QRect frameOf(const std::optional<QString> &stored)
{
    const QStringList parts = stored.value_or(QString()).split(u' ');
    return parts.size() == 4 ? QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()) : QRect();
}

// What SQLite itself says of the file, over a connection of its own.
QString integrityOf(const QString &filePath)
{
    QString verdict;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        database.setDatabaseName(filePath);
        QSqlQuery query(database);
        if (database.open() && query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
            verdict = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return verdict;
}

} // namespace

// The settings of the built application across its ends: a restart keeps what the player did,
// a SIGKILL in the middle of a write keeps every committed value and a sound file, and a
// broken file is put aside for fresh settings that keep what the player does.
class SettingsFromOutsideTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_scene.emplace(); // the last one goes first, even after a failed init
        m_scene->stage.settings().setBoolean("general.enableEmojiCommands", true);
        // Without a compositor the watched window is only on screen while it lists something:
        // the four bosses of the fixture take turns every half hour, and the window spans four hours.
        m_scene->stage.settings().setString("events.watching", QStringLiteral(R"(["Svanir Shaman Chief","Fire Elemental","Great Jungle Wurm","Shadow Behemoth"])"));
        m_scene->stage.settings().setNumber("timer.watchedWindowDuration", 240);
        QVERIFY(m_scene->startGame());
    }

    void cleanup() { m_scene.reset(); }

    void whatThePlayerDidSurvivesARestart()
    {
        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));
        const QRect moved = watchedWindow().translated(-300, 250);
        QVERIFY(dragWatchedWindowBy(QPoint(-300, 250)));
        QTRY_COMPARE(frameOf(m_scene->stage.settings().string(frameKey)), moved);
        QVERIFY(useCommand(2)); // the third command, "/cower @"
        QTRY_COMPARE(m_scene->game.transcript(), u"⏎/cower @⏎"_qs);
        QTRY_VERIFY(m_scene->game.keysReleased());

        QVERIFY(quit());

        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));
        QTRY_COMPARE(watchedWindow(), moved);
        QTRY_VERIFY(m_scene->application->windows().watched.state.viewable); // once the schedule lists a row
        m_scene->game.clearTranscript();
        QVERIFY(useCommand(0)); // the one used last comes first now
        QTRY_COMPARE(m_scene->game.transcript(), u"⏎/cower @⏎"_qs);
        QCOMPARE(m_scene->stage.settings().strings("apps.enabled"),
                 QStringList({"net.arena.Guild-Wars-2", "morrowfen.Kettlewick", "com.nvidia.gfnpc.mall"}));
    }

    void aKillDuringAWriteLosesNothingCommitted_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("killAfterMilliseconds");
        QTest::newRow("an emote's use time, killed at once") << Write::emote << 0;
        QTest::newRow("an emote's use time, killed 10 ms in") << Write::emote << 10;
        // The frame is written once the window has been still for 300 ms.
        QTest::newRow("the watched window's frame, killed as it settles") << Write::frame << 300;
        QTest::newRow("the watched window's frame, killed just after") << Write::frame << 320;
    }

    void aKillDuringAWriteLosesNothingCommitted()
    {
        QFETCH(Write, write);
        QFETCH(int, killAfterMilliseconds);
        SettingsStore &settings = m_scene->stage.settings();
        settings.setString("general.windowToggleEvent", u"⌃ + ⇧ + F5"_qs);
        settings.setNumber("timer.windowDuration", 4.5);
        settings.setStrings("apps.enabled", {"net.arena.Guild-Wars-2", "morrowfen.Kettlewick"});
        settings.setData("https://render.example/icon.png", QByteArray("\x89PNG\r\n\x1a\n", 8));
        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));

        // One write committed and seen from outside, then one cut short.
        std::optional<double> bowTime;
        QRect committedFrame;
        if (write == Write::emote) {
            QVERIFY(useCommand(0));
            QTRY_VERIFY((bowTime = settings.number(bowKey)));
            QTRY_COMPARE(m_scene->game.transcript(), u"⏎/bow @⏎"_qs);
            QVERIFY(useCommand(1)); // the bow moved to the front, the cheer is second
        } else {
            committedFrame = watchedWindow().translated(200, -150);
            QVERIFY(dragWatchedWindowBy(QPoint(200, -150)));
            QTRY_COMPARE(frameOf(settings.string(frameKey)), committedFrame);
            QVERIFY(dragWatchedWindowBy(QPoint(-100, 100)));
        }
        QTest::qWait(killAfterMilliseconds);
        m_scene->application->kill();

        const SettingsStore reopened(settings.filePath());
        QVERIFY(reopened.isOpen());
        QCOMPARE(integrityOf(settings.filePath()), QStringLiteral("ok"));
        QCOMPARE(reopened.string("general.windowToggleEvent"), u"⌃ + ⇧ + F5"_qs);
        QCOMPARE(reopened.number("timer.windowDuration"), 4.5);
        QCOMPARE(reopened.strings("apps.enabled"), QStringList({"net.arena.Guild-Wars-2", "morrowfen.Kettlewick"}));
        QCOMPARE(reopened.data("https://render.example/icon.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        if (write == Write::emote) {
            QCOMPARE(reopened.number(bowKey), bowTime);
            // The cut write is there whole or not at all.
            QVERIFY(!reopened.contains(cheerKey) || reopened.number(cheerKey).value_or(0) >= *bowTime);
        } else {
            const QRect frame = frameOf(reopened.string(frameKey));
            QVERIFY2(frame == committedFrame || frame == committedFrame.translated(-100, 100),
                     qPrintable(reopened.string(frameKey).value_or("(absent)")));
        }

        // And the application starts on it again, next to the game (the kill may have left no window active).
        QVERIFY(m_scene->game.activate());
        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));
    }

    void aBrokenFileIsMovedAsideAndTheFreshSettingsKeepWhatThePlayerClicks()
    {
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        m_scene->stage.replaceSettingsFile(noise);
        QVERIFY2(m_scene->launch(readableByScreenReaders), qPrintable(m_scene->application->output()));
        QVERIFY(openSettingsPage());

        // The page says where the old file went, and the copy is that file, byte for byte.
        const QString copyPrefix = m_scene->stage.configHome() + QStringLiteral("/kettlewick/settings.sqlite3.broken-");
        const QString lead = QStringLiteral("The old settings could not be read: a copy is in ");
        const auto notice = waitForShown([&](const AccessibleElement &element) {
            return element.name.startsWith(lead + copyPrefix);
        });
        QVERIFY(notice);
        const QString copyPath = notice->name.mid(lead.size()).section(u',', 0, 0);
        QFile copy(copyPath);
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copyPath));
        QCOMPARE(copy.readAll(), noise);

        // A toggle clicked stays on, in the fresh file and on the page.
        const auto pastingToggleOn = [](const AccessibleElement &element) {
            return element.name == pastingToggleText && element.checked;
        };
        const auto toggle = shown([](const AccessibleElement &element) { return element.name == pastingToggleText; });
        QVERIFY(toggle);
        QVERIFY(!toggle->checked);
        QVERIFY(Xdotool::click(toggle->extents.center()));
        QTRY_COMPARE(m_scene->stage.settings().boolean("general.pasteClipoard"), std::optional<bool>(true));
        QVERIFY(waitForShown(pastingToggleOn));

        // And after a restart, without a word about the old file any more.
        QVERIFY(quit());
        QVERIFY2(m_scene->launch(readableByScreenReaders), qPrintable(m_scene->application->output()));
        QVERIFY(openSettingsPage());
        QVERIFY(waitForShown(pastingToggleOn));
        QVERIFY(!shown([&](const AccessibleElement &element) { return element.name.startsWith(lead); }));
        QVERIFY(QFile::exists(copyPath));
    }

private:
    static void readableByScreenReaders(KettlewickProcess &application) { application.exposeToScreenReaders(); }

    std::optional<AccessibleElement> shown(const ElementMatch &matches) const
    {
        return topmost(AccessibilityTree::of(m_scene->application->processId()), matches);
    }

    std::optional<AccessibleElement> waitForShown(const ElementMatch &matches) const
    {
        return ::waitForShown(m_scene->application->processId(), matches);
    }

    // Opens the main window from the corner icon, and there the general settings.
    bool openSettingsPage()
    {
        const auto named = [](const QString &name, const QString &role) {
            return [=](const AccessibleElement &element) { return element.name == name && element.role == role; };
        };
        if (!Xdotool::click(m_scene->application->windows().icon.state.geometry.center())
            || !QTest::qWaitFor([this] { return m_scene->application->windows().main.state.viewable; }))
            return false;
        const auto settingsTab = waitForShown(named(QStringLiteral("Settings"), QStringLiteral("push button")));
        if (!settingsTab || !Xdotool::click(settingsTab->extents.center()))
            return false;
        // The page opens on "General" only while the settings file has something to tell.
        const auto general = waitForShown(named(QStringLiteral("General"), QStringLiteral("check box")));
        return general && (general->checked || Xdotool::click(general->extents.center()));
    }

    // Quits from the menu (its last item) and waits for the process to end well.
    bool quit()
    {
        return m_scene->application->openMenu() && Xdotool::tap({"Up", "Return"})
            && m_scene->application->waitForExit() && m_scene->application->exitCode() == 0;
    }

    QRect watchedWindow() const { return m_scene->application->windows().watched.state.geometry; }

    // Drags the watched-events window by its background; true once it is there.
    bool dragWatchedWindowBy(QPoint offset)
    {
        // Mapped once the schedule, loaded at start, lists a row.
        if (!QTest::qWaitFor([this] { return m_scene->application->windows().watched.state.viewable; }, 20000))
            return false;
        const QRect before = watchedWindow();
        return Xdotool::drag(before.center(), before.center() + offset)
            && QTest::qWaitFor([&] { return watchedWindow() == before.translated(offset); });
    }

    QRect strip() const { return m_scene->application->windows().strip.state.geometry; }

    // Unfolds the strip (once it has folded after the last use) and clicks its command at
    // `index`, in the order shown.
    bool useCommand(int index)
    {
        if (!QTest::qWaitFor([this] { return strip().width() == stripButtonSide; }))
            return false;
        const QRect folded = strip();
        return Xdotool::click(folded.center()) && QTest::qWaitFor([&] { return strip().width() > folded.width(); })
            && Xdotool::click(QPoint(folded.x() + stripButtonSide * (index + 1) + stripButtonSide / 2,
                                     folded.center().y()));
    }

    std::optional<EndToEndScene> m_scene;
};

QTEST_MAIN(SettingsFromOutsideTest)
#include "tst_settings_from_outside.moc"
