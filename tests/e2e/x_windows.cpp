#include "e2e/x_windows.h"

#include "platform/x11_properties.h"

#include <xcb/res.h>
#include <xcb/xtest.h>

namespace {
// Clients sit below the window manager's frames, which sit below the root.
constexpr int clientDepth = 2;
} // namespace

XWindows::XWindows()
{
    m_pidAtom = internAtom(m_connection.get(), "_NET_WM_PID");
    m_activeWindowAtom = internAtom(m_connection.get(), "_NET_ACTIVE_WINDOW");
}

QList<quint32> XWindows::ofProcess(qint64 processId) const
{
    QList<quint32> found;
    collect(m_connection.root(), processId, 0, found);
    return found;
}

void XWindows::collect(quint32 parent, qint64 processId, int depth, QList<quint32> &found) const
{
    xcb_connection_t *connection = m_connection.get();
    const auto tree = takeReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index) {
        if (cardinalProperty(connection, children[index], m_pidAtom) == quint32(processId))
            found.append(children[index]);
        else if (depth < clientDepth)
            collect(children[index], processId, depth + 1, found);
    }
}

XWindows::State XWindows::state(quint32 window) const
{
    xcb_connection_t *connection = m_connection.get();
    const auto attributes = takeReply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    const auto geometry = takeReply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto origin = takeReply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, m_connection.root(), 0, 0), nullptr));
    if (!attributes || !geometry || !origin)
        return {};
    return {QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height),
            attributes->map_state == XCB_MAP_STATE_VIEWABLE, attributes->override_redirect != 0};
}

quint32 XWindows::activeWindow() const
{
    return windowProperty(m_connection.get(), m_connection.root(), m_activeWindowAtom);
}

QSize XWindows::screenSize() const
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

bool XWindows::hasConnectionsOf(qint64 processId) const
{
    xcb_connection_t *connection = m_connection.get();
    const xcb_res_client_id_spec_t everyProcessId{XCB_NONE, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto clients = takeReply(
        xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &everyProcessId), nullptr));
    if (!clients)
        return false;
    for (auto client = xcb_res_query_client_ids_ids_iterator(clients.get()); client.rem;
         xcb_res_client_id_value_next(&client)) {
        if (xcb_res_client_id_value_value_length(client.data) == 1
            && *xcb_res_client_id_value_value(client.data) == quint32(processId))
            return true;
    }
    return false;
}

QList<int> XWindows::releasePressedKeys() const
{
    xcb_connection_t *connection = m_connection.get();
    const auto keymap = takeReply(xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    if (!keymap)
        return {};
    QList<int> released;
    for (int keyCode = 0; keyCode < 256; ++keyCode) {
        if (keymap->keys[keyCode / 8] & (1 << (keyCode % 8))) {
            xcb_test_fake_input(connection, XCB_KEY_RELEASE, keyCode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            released.append(keyCode);
        }
    }
    // Released before the next scene's game takes the focus.
    takeReply(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return released;
}
