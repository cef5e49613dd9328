#include "app/frame_autosave.h"
#include "support/temporary_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class FrameAutosaveTest : public QObject {
    Q_OBJECT

private slots:
    void framesAreFittedToTheScreens_data()
    {
        QTest::addColumn<QList<qint64>>("frame");
        QTest::addColumn<QRect>("fitted"); // null: none to use
        const QRect none;
        QTest::newRow("on the screen, kept") << QList<qint64>{100, 200, 250, 60} << QRect(100, 200, 250, 60);
        QTest::newRow("as large as int allows") << QList<qint64>{0, 0, 2147483647, 2147483647} << QRect(0, 0, 1600, 900);
        QTest::newRow("huge, from above and left of the screen")
            << QList<qint64>{-1000, -1000, 2147483647, 2147483647} << QRect(0, 0, 1600, 900);
        QTest::newRow("hanging over the right edge") << QList<qint64>{1400, 10, 250, 60} << QRect(1350, 10, 250, 60);
        QTest::newRow("mostly on the second screen") << QList<qint64>{1550, 100, 250, 60} << QRect(1600, 100, 250, 60);
        QTest::newRow("on no screen") << QList<qint64>{5000, 5000, 250, 60} << none;
        QTest::newRow("no area") << QList<qint64>{10, 10, 0, 60} << none;
        QTest::newRow("negative size") << QList<qint64>{10, 10, -250, 60} << none;
    }

    void framesAreFittedToTheScreens()
    {
        QFETCH(QList<qint64>, frame);
        QFETCH(QRect, fitted);
        const QList<QRect> screens{QRect(0, 0, 1600, 900), QRect(1600, 0, 1280, 1024)};
        const auto result = FrameAutosave::fittedToScreens(frame[0], frame[1], frame[2], frame[3], screens);
        QCOMPARE(result.value_or(QRect()), fitted);
    }

    void aHugeStoredFrameIsRestoredWithinTheScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("restored");
        QTest::newRow("the largest int") << "0 0 2147483647 2147483647" << true;
        QTest::newRow("beyond int") << "0 0 99999999999 99999999999" << false;
        QTest::newRow("not numbers") << "a b c d" << false;
    }

    void aHugeStoredFrameIsRestoredWithinTheScreen()
    {
        QFETCH(QString, stored);
        QFETCH(bool, restored);
        TemporarySettings settings;
        QVERIFY(settings.preferences().setString("window.WatchedEvents.frame", stored));
        QWidget window;
        window.resize(250, 60);
        FrameAutosave autosave(window, "WatchedEvents", settings.preferences());
        QCOMPARE(autosave.restore(), restored);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(screen.contains(window.geometry()), qPrintable(QDebug::toString(window.geometry())));
    }
};

QTEST_MAIN(FrameAutosaveTest)
#include "tst_frame_autosave.moc"
