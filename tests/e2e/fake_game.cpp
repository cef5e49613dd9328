// A stand-in for the game: one window whose X class is the one Wine gives the game, with a
// text field that records what it receives. It prints its window id once shown ("window <id>"),
// then one line per key press: "key <Qt key> <hex of the key's text> <Qt modifiers>",
// "down <X key code>" and "up <X key code>" as each key goes down and comes back up, and
// "focus in" and "focus out" as it gains and loses the keyboard.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextStream>

namespace {

class RecordingField : public QPlainTextEdit {
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QTextStream out(stdout);
        out << "key " << event->key() << ' ' << event->text().toUtf8().toHex() << ' '
            << event->modifiers().toInt() << Qt::endl;
        if (!event->isAutoRepeat())
            out << "down " << event->nativeScanCode() << Qt::endl;
        QPlainTextEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QTextStream(stdout) << "focus in" << Qt::endl;
        QPlainTextEdit::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QTextStream(stdout) << "focus out" << Qt::endl;
        QPlainTextEdit::focusOutEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (!event->isAutoRepeat())
            QTextStream(stdout) << "up " << event->nativeScanCode() << Qt::endl;
        QPlainTextEdit::keyReleaseEvent(event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt names the window class after the program; the class is what identifies the game.
    QApplication::setApplicationName(QStringLiteral("gw2-64.exe"));
    QApplication app(argc, argv);
    RecordingField field;
    field.setWindowTitle(QStringLiteral("Guild Wars 2"));
    field.resize(1280, 720);
    field.show();
    QTextStream(stdout) << "window " << field.winId() << Qt::endl;
    return app.exec();
}
