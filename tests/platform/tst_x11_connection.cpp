#include "platform/x11_connection.h"
#include "platform/x11_properties.h"

#include <QTest>

namespace {

// A window of the shared connection's client that reports its property changes, and a
// second client that changes them, as another application on the display would.
class PropertyStage {
public:
    PropertyStage() : m_window(xcb_generate_id(shared.get()))
    {
        const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(shared.get(), XCB_COPY_FROM_PARENT, m_window, shared.root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        roundTrip(); // the window exists before the other client changes it
        for (const char *name : {"KETTLEWICK_TEST_ONE", "KETTLEWICK_TEST_TWO", "KETTLEWICK_TEST_THREE"})
            atoms << internAtom(other.get(), name);
    }
    ~PropertyStage() { xcb_destroy_window(shared.get(), m_window); }

    // The other client changes property `index`; once this returns, the event is in the
    // shared connection's stream ahead of anything asked for later.
    void change(int index)
    {
        const char value = 'x';
        xcb_change_property(other.get(), XCB_PROP_MODE_REPLACE, m_window, atoms.at(index), XCB_ATOM_STRING, 8, 1, &value);
        free(xcb_get_input_focus_reply(other.get(), xcb_get_input_focus(other.get()), nullptr));
    }
    // A round trip of the shared connection, as a service waiting for a reply makes: the
    // events before the reply land in xcb's queue, where the socket no longer tells of them.
    void roundTrip() { free(xcb_get_input_focus_reply(shared.get(), xcb_get_input_focus(shared.get()), nullptr)); }

    // The indexes of the properties whose change `event` reports on the window, appended to `seen`.
    void record(const xcb_generic_event_t &event, QList<int> &seen) const
    {
        if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return;
        const auto &notify = reinterpret_cast<const xcb_property_notify_event_t &>(event);
        if (notify.window == m_window && atoms.contains(notify.atom))
            seen << atoms.indexOf(notify.atom);
    }

    X11Connection shared;
    X11Connection other;
    QList<quint32> atoms;

private:
    xcb_window_t m_window;
};

} // namespace

class X11ConnectionTest : public QObject {
    Q_OBJECT

private slots:
    void everySubscriberSeesEveryEventInOrder()
    {
        PropertyStage stage;
        QVERIFY(stage.shared.isOpen() && stage.other.isOpen());
        QList<int> first, second;
        X11Connection::Subscription one(stage.shared, [&](const xcb_generic_event_t &event) { stage.record(event, first); });
        X11Connection::Subscription two(stage.shared, [&](const xcb_generic_event_t &event) { stage.record(event, second); });
        stage.change(0);
        stage.change(1);
        stage.roundTrip(); // both now wait in xcb's queue, not on the socket
        stage.change(2);
        QTRY_COMPARE(first, QList<int>({0, 1, 2}));
        QTRY_COMPARE(second, QList<int>({0, 1, 2}));
    }

    // A service that has just waited for a reply reads its own events at once; the others
    // get theirs from the event loop, so none is called back in the middle of its caller.
    void readingNowHandsOutOnlyTheCallersEvents()
    {
        PropertyStage stage;
        QList<int> reader, bystander;
        X11Connection::Subscription reading(stage.shared, [&](const xcb_generic_event_t &event) { stage.record(event, reader); });
        X11Connection::Subscription standing(stage.shared,
                                             [&](const xcb_generic_event_t &event) { stage.record(event, bystander); });
        stage.change(0);
        stage.roundTrip();
        reading.readNow();
        QCOMPARE(reader, QList<int>({0}));
        QVERIFY(bystander.isEmpty());
        QTRY_COMPARE(bystander, QList<int>({0}));
        QCOMPARE(reader, QList<int>({0}));
    }

    // A handler that waits for events itself (a key handler that starts a typing run) is not
    // entered again: what comes meanwhile reaches it afterwards, in order.
    void aRunningHandlerIsNotEnteredAgain()
    {
        PropertyStage stage;
        QList<int> seen, seenByOther;
        int depth = 0, deepest = 0;
        std::optional<X11Connection::Subscription> other;
        std::optional<X11Connection::Subscription> subscription;
        subscription.emplace(stage.shared, [&](const xcb_generic_event_t &event) {
            const int before = seen.size();
            stage.record(event, seen);
            if (seen.size() == before)
                return;
            deepest = std::max(deepest, ++depth);
            if (seen == QList<int>{0}) {
                stage.change(1);
                stage.change(2);
                stage.roundTrip();
                subscription->readNow();
                other->readNow();
                QCOMPARE(seenByOther, QList<int>({0, 1, 2}));
            }
            --depth;
        });
        other.emplace(stage.shared, [&](const xcb_generic_event_t &event) { stage.record(event, seenByOther); });
        stage.change(0);
        QTRY_COMPARE(seen, QList<int>({0, 1, 2}));
        QCOMPARE(deepest, 1);
    }

    void aSubscriptionEndedInAHandlerGetsNoMore()
    {
        PropertyStage stage;
        QList<int> seen, others;
        std::unique_ptr<X11Connection::Subscription> ending;
        ending = std::make_unique<X11Connection::Subscription>(stage.shared, [&](const xcb_generic_event_t &event) {
            stage.record(event, seen);
            if (!seen.isEmpty())
                ending.reset();
        });
        X11Connection::Subscription staying(stage.shared, [&](const xcb_generic_event_t &event) { stage.record(event, others); });
        stage.change(0);
        stage.change(1);
        QTRY_COMPARE(others, QList<int>({0, 1}));
        QCOMPARE(seen, QList<int>({0}));
    }
};

QTEST_MAIN(X11ConnectionTest)
#include "tst_x11_connection.moc"
