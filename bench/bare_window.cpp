// The baseline of the whole-program benchmark: a bare Qt Widgets window of the main window's
// size, on the same platform plugin, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(960, 640);
    window.show();
    return app.exec();
}
