#include "platform/front_app_tracker.h"
#include "platform/x11_properties.h"
#include "support/foreign_window.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Writes the root's active window as a window manager does, over a connection of its own.
void nameActiveWindow(const X11Connection &display, xcb_window_t window)
{
    xcb_change_property(display.get(), XCB_PROP_MODE_REPLACE, display.root(),
                        internAtom(display.get(), "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1, &window);
    xcb_flush(display.get());
}

QStringList identifiers(const QSignalSpy &changed)
{
    QStringList reported;
    for (const QList<QVariant> &arguments : changed)
        reported.append(arguments.at(0).value<FrontApp>().identifier);
    return reported;
}

} // namespace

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

    // Openbox names no window between the old window's FocusOut and the new one's FocusIn.
    // Taken for no application in front, that moment hid the overlay under a click into it.
    void aMomentWithoutAnActiveWindowIsNoChange()
    {
        FrontAppTracker tracker;
        ForeignWindow game("gw2-64.exe");
        QVERIFY(game.activate());
        QTRY_COMPARE(tracker.current().window, game.id());
        QSignalSpy changed(&tracker, &FrontAppTracker::frontAppChanged);
        // The tracker's connection hands each event to every subscriber in the same turn.
        int namings = 0;
        const quint32 activeWindowAtom = internAtom(tracker.connection().get(), "_NET_ACTIVE_WINDOW");
        const X11Connection::Subscription seen(tracker.connection(), [&](const xcb_generic_event_t &event) {
            const auto &property = reinterpret_cast<const xcb_property_notify_event_t &>(event);
            namings += (event.response_type & ~0x80) == XCB_PROPERTY_NOTIFY && property.atom == activeWindowAtom;
        });

        const X11Connection display;
        nameActiveWindow(display, XCB_NONE);
        QTRY_COMPARE(namings, 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(tracker.current().window, game.id());
        nameActiveWindow(display, game.id());
        QTRY_COMPARE(namings, 2);

        // A gap that lasts is no application in front.
        nameActiveWindow(display, XCB_NONE);
        QTRY_COMPARE(identifiers(changed), QStringList{QString()});
        QCOMPARE(tracker.current().window, 0u);
        nameActiveWindow(display, game.id());
        QTRY_COMPARE(identifiers(changed), QStringList({QString(), "net.arena.Guild-Wars-2"}));
    }
};

QTEST_MAIN(FrontAppTrackerTest)
#include "tst_front_app_tracker.moc"
