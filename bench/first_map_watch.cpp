#include "first_map_watch.h"

#include <QEventLoop>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

FirstMapWatch::FirstMapWatch() : m_connection(xcb_connect(nullptr, nullptr))
{
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t *atom
        = xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, strlen(name), name), nullptr);
    m_pidAtom = atom ? atom->atom : 0;
    free(atom);
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
}

FirstMapWatch::~FirstMapWatch()
{
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

quint32 FirstMapWatch::processOf(quint32 window) const
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    quint32 processId = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        processId = *static_cast<const quint32 *>(xcb_get_property_value(reply));
    free(reply);
    return processId;
}

bool FirstMapWatch::framesProcess(quint32 window, qint64 processId) const
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
    bool frames = false;
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int index = 0; index < xcb_query_tree_children_length(tree) && !frames; ++index)
            frames = processOf(children[index]) == quint32(processId);
    }
    free(tree);
    return frames;
}

bool FirstMapWatch::readEvents(qint64 processId)
{
    bool mapped = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        switch (event->response_type & ~0x80) {
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_connection);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *shown = reinterpret_cast<xcb_map_notify_event_t *>(event);
            // Each map is told twice (to the window and to its parent); either will do. A window
            // manager's frame, mapped on the root, holds the client it frames.
            if (!mapped && (processOf(shown->window) == quint32(processId) || framesProcess(shown->window, processId)))
                mapped = true;
            break;
        }
        default:
            break;
        }
        free(event);
    }
    return mapped;
}

qint64 FirstMapWatch::waitForFirstMap(qint64 processId, const QElapsedTimer &clock, int timeoutMs)
{
    QEventLoop loop;
    qint64 at = -1;
    const auto follow = [&] {
        if (readEvents(processId)) {
            at = clock.elapsed();
            loop.quit();
        }
    };
    const QMetaObject::Connection reading = QObject::connect(m_notifier.get(), &QSocketNotifier::activated, follow);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    follow(); // what came before the loop
    if (at < 0)
        loop.exec();
    QObject::disconnect(reading);
    return at;
}
