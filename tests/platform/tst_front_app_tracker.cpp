#include "platform/front_app_tracker.h"
#include "support/foreign_window.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>


class FrontAppTrackerTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheActiveWindowAcrossApplications()
    {
        FrontAppTracker tracker;
        QVERIFY(tracker.isConnected());
        QSignalSpy changed(&tracker, &FrontAppTracker::frontAppChanged);

        ForeignWindow game("gw2-64.exe");
        QVERIFY(game.activate());
        QTRY_COMPARE(tracker.current().identifier, QString("net.arena.Guild-Wars-2"));
        QCOMPARE(tracker.current().displayName, QString("Guild Wars 2"));
        QCOMPARE(tracker.current().window, game.id());

        QWidget own;
        own.setWindowTitle("Kettlewick test window");
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        own.activateWindow();
        QTRY_COMPARE(tracker.current().identifier, QString("morrowfen.Kettlewick"));
        QCOMPARE(changed.last().at(0).value<FrontApp>().identifier, QString("morrowfen.Kettlewick"));

        ForeignWindow editor("XTerm");
        QVERIFY(editor.activate());
        QTRY_COMPARE(tracker.current().identifier, QString("XTerm"));

        // The last game window is remembered for handing the focus back.
        const quint32 lastGame = tracker.lastWindowWhere(
            [](const FrontApp &app) { return app.identifier == "net.arena.Guild-Wars-2"; });
        QCOMPARE(lastGame, game.id());
    }

    void windowsOfOneApplicationAreOneChange()
    {
        FrontAppTracker tracker;
        ForeignWindow first("gw2-64.exe");
        ForeignWindow second("gw2-64.exe");
        QVERIFY(first.activate());
        QTRY_COMPARE(tracker.current().window, first.id());
        QSignalSpy changed(&tracker, &FrontAppTracker::frontAppChanged);
        QVERIFY(second.activate());
        QTRY_COMPARE(tracker.current().window, second.id());
        QCOMPARE(changed.size(), 0);
    }
};

QTEST_MAIN(FrontAppTrackerTest)
#include "tst_front_app_tracker.moc"
