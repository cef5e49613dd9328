// A window of another process that the typing tests type into: a text field whose whole
// text is written to the file named by the first argument after every change, and whose
// key presses are appended to that file's name plus ".keys", one line each:
// "<Qt key> <Qt modifiers>". The optional second argument is the application name (its
// WM_CLASS class).
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>

namespace {

class RecordingField : public QPlainTextEdit {
public:
    explicit RecordingField(const QString &keysPath) : m_keys(keysPath) { m_keys.open(QIODevice::Append); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        m_keys.write(QByteArray::number(event->key()) + ' ' + QByteArray::number(event->modifiers().toInt()) + '\n');
        m_keys.flush();
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    QFile m_keys;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    // Qt's compose input context hands a composed character over at once, while plain keys
    // wait in the window-system queue: a batch of keys read together would come out with
    // the dead-key characters first. Delivered at once, every key keeps its place.
    QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2)
        return 2;
    const QString outputPath = arguments.at(1);
    if (arguments.size() > 2)
        QCoreApplication::setApplicationName(arguments.at(2));

    RecordingField field(outputPath + QStringLiteral(".keys"));
    field.setWindowTitle(QStringLiteral("typing target"));
    field.resize(400, 200);
    QObject::connect(&field, &QPlainTextEdit::textChanged, [&] {
        QSaveFile file(outputPath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(field.toPlainText().toUtf8());
            file.commit();
        }
    });
    field.show();
    std::printf("%llu\n", static_cast<unsigned long long>(field.winId()));
    std::fflush(stdout);
    return application.exec();
}
