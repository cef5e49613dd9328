// The baseline of the whole-program benchmark: a bare Qt Widgets window of the main window's
// size, on the same platform plugin, and nothing else; with --tick, a label in it changes
// every second, as the overlay's watched-events window does.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QWidget window;
    window.resize(960, 640);
    QTimer tick;
    if (app.arguments().contains(QStringLiteral("--tick"))) {
        auto *label = new QLabel(&window);
        label->resize(200, 40);
        QObject::connect(&tick, &QTimer::timeout, label, [label] { label->setText(QTime::currentTime().toString()); });
        tick.start(1000);
    }
    window.show();
    return app.exec();
}
