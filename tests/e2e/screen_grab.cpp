// Writes a PNG of the whole X screen, for looking at the running overlay as a user would.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screen.png");
    return QGuiApplication::primaryScreen()->grabWindow(0).save(path) ? 0 : 1;
}
