#include "web/helper/web_helper_host.h"

#include <QApplication>
#include <QTextStream>

// kettlewick-web SERVER: the overlay's web views, in a process of their own so that the
// overlay itself never loads the web engine. It serves the overlay listening at SERVER and
// ends with the connection.
int main(int argc, char *argv[])
{
    // The engine composites its pages with a GL context shared with the widgets' own.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A page's window is GL from its creation: made raster first, it would be made anew when
    // the engine first draws into it, and the window the overlay embedded would be gone.
    if (qEnvironmentVariableIsEmpty("QT_WIDGETS_RHI"))
        qputenv("QT_WIDGETS_RHI", "1");
    // The overlay embeds the helper's windows as X windows, on Wayland too (through XWayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stdout) << "usage: kettlewick-web SERVER" << Qt::endl;
        return 2;
    }
    WebHelperHost host;
    if (!host.connectTo(arguments.at(1)))
        return 1;
    return app.exec();
}
