#include "platform/front_app_tracker.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

// A top-level window of another X client, with the class Wine gives the game.
class ForeignWindow {
public:
    explicit ForeignWindow(const QByteArray &wmClass)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 100, 100, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const QByteArray value = wmClass + '\0' + wmClass + '\0';
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            value.size(), value.constData());
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    ~ForeignWindow() { xcb_disconnect(m_connection); }

    quint32 id() const { return m_window; }

    bool activate() const
    {
        return QProcess::execute("xdotool", {"windowactivate", "--sync", QString::number(m_window)}) == 0;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
};

class FrontAppTrackerTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheActiveWindowAcrossApplications()
    {
        FrontAppTracker tracker;
        QVERIFY(tracker.isConnected());
        QSignalSpy changed(&tracker, &FrontAppTracker::frontAppChanged);

        ForeignWindow game("gw2-64.exe");
        QTest::qWait(200); // let openbox manage it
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
        QTest::qWait(200);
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
        QTest::qWait(200);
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
