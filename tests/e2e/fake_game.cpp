// A stand-in for the game: one window whose X class is the one Wine gives the game, with a
// text field that records what it receives. It prints its window id once shown ("window <id>"),
// then one line per key press: "key <Qt key> <hex of the key's text> <Qt modifiers>",
// "down <X key code>" and "up <X key code>" as each key goes down and comes back up, and
// "focus in" and "focus out" as it gains and loses the keyboard. Below Qt, it also prints the
// X server's own focus and key events: "x focus in|out mode <mode> detail <detail>" and
// "x key press|release <X key code> time <server time>".
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextStream>

#include <xcb/xcb.h>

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

// What the X server delivers, before Qt: a short loss of the keyboard (a grab, a window that
// takes the focus for a moment) never reaches Qt's focus events, and a key Qt drops still shows.
class XEventLog : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) {
            const auto *focus = static_cast<const xcb_focus_in_event_t *>(message);
            QTextStream(stdout) << "x focus " << (kind == XCB_FOCUS_IN ? "in" : "out") << " mode "
                                << focus->mode << " detail " << focus->detail << Qt::endl;
        } else if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            const auto *key = static_cast<const xcb_key_press_event_t *>(message);
            QTextStream(stdout) << "x key " << (kind == XCB_KEY_PRESS ? "press " : "release ") << key->detail
                                << " time " << key->time << Qt::endl;
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt names the window class after the program; the class is what identifies the game.
    QApplication::setApplicationName(QStringLiteral("gw2-64.exe"));
    QApplication app(argc, argv);
    XEventLog xEventLog;
    app.installNativeEventFilter(&xEventLog);
    RecordingField field;
    field.setWindowTitle(QStringLiteral("Guild Wars 2"));
    field.resize(1280, 720);
    field.show();
    QTextStream(stdout) << "window " << field.winId() << Qt::endl;
    return app.exec();
}
