#include "app/app_observer.h"
#include "mainwindow/main_window.h"
#include "support/foreign_window.h"
#include "support/loopback_http_server.h"
#include "support/temporary_settings.h"
#include "ui/seamless_window.h"

#include <QTest>
#include <QWidget>

// The overlay's windows on a real X server with a real window manager, following the
// application whose window is active.
class OverlayWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        start();
    }

    void cleanup()
    {
        m_observer.reset();
        m_mainWindow.reset();
        m_settings.reset();
    }

    void theFirstReportStoresTheDefaultList()
    {
        QCOMPARE(m_settings->store().strings("apps.enabled"),
                 QStringList({"net.arena.Guild-Wars-2", "morrowfen.Kettlewick", "com.nvidia.gfnpc.mall"}));
    }

    void windowsFollowAllowedAndVisible_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QList<bool>>("shown"); // icon, strip, main, watched (asked for: see below)
        QTest::newRow("game in front, overlay off") << true << false << QList<bool>{true, true, false, true};
        QTest::newRow("game in front, overlay on") << true << true << QList<bool>{true, true, true, false};
        QTest::newRow("other in front, overlay off") << false << false << QList<bool>{false, false, false, false};
        QTest::newRow("other in front, overlay on") << false << true << QList<bool>{false, false, false, false};
    }

    void windowsFollowAllowedAndVisible()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, visible);
        QFETCH(QList<bool>, shown);
        ForeignWindow front(allowed ? "gw2-64.exe" : "XTerm");
        QVERIFY(front.activate());
        QTRY_COMPARE(m_observer->curApp.value_or(""), QString(allowed ? "net.arena.Guild-Wars-2" : "XTerm"));
        m_observer->visible = visible;
        m_observer->updateWindows();
        QCOMPARE(windowsShown(), shown);
    }

    void anotherApplicationHidesAllAndCanBeAllowed()
    {
        ForeignWindow game("gw2-64.exe");
        QVERIFY(game.activate());
        QTRY_COMPARE(m_observer->addAppMenuItem.text(), QString("Disable on Guild Wars 2"));
        QCOMPARE(windowsShown(), QList<bool>({true, true, false, true}));

        ForeignWindow terminal("XTerm");
        QVERIFY(terminal.activate());
        QTRY_COMPARE(m_observer->addAppMenuItem.text(), QString("Enable on XTerm"));
        QCOMPARE(windowsShown(), QList<bool>({false, false, false, false}));

        m_observer->addAppMenuItem.trigger();
        QCOMPARE(m_observer->addAppMenuItem.text(), QString("Disable on XTerm"));
        QVERIFY(m_settings->store().strings("apps.enabled")->contains("XTerm"));
        QCOMPARE(windowsShown(), QList<bool>({true, true, false, true}));
    }

    void removingTheOnlyAllowedApplicationRestoresTheDefaults()
    {
        m_settings->preferences().setStrings("apps.enabled", {"net.arena.Guild-Wars-2"});
        ForeignWindow game("gw2-64.exe");
        QVERIFY(game.activate());
        QTRY_COMPARE(m_observer->curApp.value_or(""), QString("net.arena.Guild-Wars-2"));
        m_observer->toggleApp();
        QCOMPARE(m_settings->store().strings("apps.enabled")->size(), 3);
        QCOMPARE(m_observer->addAppMenuItem.text(), QString("Disable on Guild Wars 2"));
        QVERIFY(m_observer->isAllowed());
    }

    // No event is watched and this display has no compositor: the window asked for is not
    // mapped, so no dark box covers the game; it maps once its content has something to show.
    void anEmptyWatchedWindowStaysUnmappedWithoutACompositor()
    {
        ForeignWindow game("gw2-64.exe");
        QVERIFY(game.activate());
        QTRY_VERIFY(m_observer->watchedEventsWindow->isWanted());
        QVERIFY(!m_observer->watchedEventsWindow->isVisible());
        QCOMPARE(m_observer->watchedEventsWindow->size(), QSize(250, 60));
        m_observer->watchedEventsWindow->setVacant(false);
        QVERIFY(QTest::qWaitForWindowExposed(m_observer->watchedEventsWindow));
    }

    void theIconSitsInTheTopLeadingCorner()
    {
        // Frames count from the bottom of the screen: on a 900-point screen y 868 is the top.
        QCOMPARE(SeamlessWindow::screenGeometry(QRectF(0, 868, 32, 32), 900), QRect(0, 0, 32, 32));
        QCOMPARE(m_observer->icon->geometry(), QRect(0, 0, 32, 32));
    }

    void theWatchedWindowComesBackWhereItWasLeft()
    {
        ForeignWindow game("gw2-64.exe");
        QVERIFY(game.activate());
        QTRY_VERIFY(m_observer->watchedEventsWindow->isWanted());
        m_observer->watchedEventsWindow->setVacant(false); // on screen, as with a watched event due
        QVERIFY(m_observer->watchedEventsWindow->isVisible());
        const QPoint centred = m_observer->watchedEventsWindow->pos();
        m_observer->watchedEventsWindow->move(123, 456);
        QTRY_VERIFY(m_settings->store().contains("window.WatchedEvents.frame"));

        m_observer.reset();
        start();
        QCOMPARE(m_observer->watchedEventsWindow->pos(), QPoint(123, 456));
        QVERIFY(centred != QPoint(123, 456));
    }

private:
    void start()
    {
        m_mainWindow = std::make_unique<MainWindow>();
        const QString base = m_server.baseUrl();
        m_observer = std::make_unique<AppObserver>(*m_mainWindow, m_settings->preferences(), m_settings->secureStore(),
                                                   m_network, DataSourceUrls{base, base + "/events.json", base + "/beasts.json"});
    }

    QList<bool> windowsShown() const
    {
        // The watched window is asked for here; whether an empty one is mapped is the next check's.
        return {m_observer->icon->isVisible(), m_observer->emojiWindow->isVisible(), m_observer->window->isVisible(),
                m_observer->watchedEventsWindow->isWanted()};
    }

    LoopbackHttpServer m_server;
    QNetworkAccessManager m_network;
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<AppObserver> m_observer;
};

QTEST_MAIN(OverlayWindowsTest)
#include "tst_overlay_windows.moc"
