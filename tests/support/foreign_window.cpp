#include "support/foreign_window.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

#include <xcb/xcb.h>

ForeignWindow::ForeignWindow(const QByteArray &wmClass)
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
    QTest::qWait(200); // let the window manager manage it
}

ForeignWindow::~ForeignWindow()
{
    xcb_disconnect(m_connection);
}

bool ForeignWindow::activate() const
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(m_window)})
           == 0;
}
