#include "platform/x11_window_embedding.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace X11WindowEmbedding {

namespace {

xcb_connection_t *applicationConnection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void place(quint64 window, quint64 host, const QRect &geometry, bool visible)
{
    xcb_connection_t *connection = applicationConnection();
    if (!connection)
        return;
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, xcb_window_t(window));
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, treeCookie, nullptr);
    const bool inHost = tree && tree->parent == xcb_window_t(host);
    free(tree);
    if (!inHost)
        xcb_reparent_window(connection, xcb_window_t(window), xcb_window_t(host), qint16(geometry.x()),
                            qint16(geometry.y()));
    const quint32 values[] = {quint32(geometry.x()), quint32(geometry.y()), quint32(qMax(1, geometry.width())),
                              quint32(qMax(1, geometry.height()))};
    xcb_configure_window(connection, xcb_window_t(window),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    if (visible)
        xcb_map_window(connection, xcb_window_t(window));
    else
        xcb_unmap_window(connection, xcb_window_t(window));
    xcb_flush(connection);
}

void release(quint64 window)
{
    xcb_connection_t *connection = applicationConnection();
    if (!connection)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_unmap_window(connection, xcb_window_t(window));
    xcb_reparent_window(connection, xcb_window_t(window), root, -32000, -32000);
    xcb_flush(connection);
}

} // namespace X11WindowEmbedding
