#include "web/web_protocol.h"

#include "support/standard_output_capture.h"

#include <QDataStream>
#include <QTest>

using WebProtocol::Message;
using WebProtocol::MessageReader;
using WebProtocol::MessageType;

namespace {

// A frame laid out by hand as the protocol describes it: length, version, type, view, arguments.
class Frame {
public:
    Frame(quint16 type, quint32 view, quint16 version = WebProtocol::version)
        : m_stream(&m_payload, QIODevice::WriteOnly)
    {
        m_stream << version << type << view;
    }
    Frame &text(const QString &value)
    {
        m_stream << value.toUtf8();
        return *this;
    }
    Frame &bytes(const QByteArray &value)
    {
        m_stream << value;
        return *this;
    }
    Frame &flag(bool value)
    {
        m_stream << value;
        return *this;
    }
    Frame &number(qint32 value)
    {
        m_stream << value;
        return *this;
    }
    Frame &unsignedNumber(quint32 value)
    {
        m_stream << value;
        return *this;
    }
    Frame &windowId(quint64 value)
    {
        m_stream << value;
        return *this;
    }
    QByteArray bytes() const { return withLength(quint32(m_payload.size())); }
    // The frame cut short by `missing` bytes, its length still telling the truth about the rest.
    QByteArray cut(int missing) const
    {
        const QByteArray payload = m_payload.left(m_payload.size() - missing);
        return length(quint32(payload.size())) + payload;
    }
    QByteArray withLength(quint32 announced) const { return length(announced) + m_payload; }

private:
    static QByteArray length(quint32 value)
    {
        QByteArray prefix;
        QDataStream(&prefix, QIODevice::WriteOnly) << value; // big-endian
        return prefix;
    }

    QByteArray m_payload;
    QDataStream m_stream;
};

QList<Message> readAll(MessageReader &reader, const QByteArray &stream)
{
    reader.append(stream);
    QList<Message> messages;
    while (std::optional<Message> message = reader.next())
        messages.append(*message);
    return messages;
}

const QByteArray okFrame = Frame(quint16(MessageType::Back), 9).bytes();

} // namespace

class WebProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void validFramesReadAsTheirMessage_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<Message>("expected");
        QTest::newRow("open view") << Frame(1, 7).bytes() << Message{MessageType::OpenView, 7, {}};
        QTest::newRow("inject style") << Frame(3, 2).bytes("body{color:#ece8de}").bytes()
                                      << Message{MessageType::InjectStyle, 2, {QByteArray("body{color:#ece8de}")}};
        QTest::newRow("load") << Frame(4, 1).text("https://wiki.guildwars2.com/wiki/Game_updates").bytes()
                              << Message{MessageType::Load, 1, {QString("https://wiki.guildwars2.com/wiki/Game_updates")}};
        QTest::newRow("run script") << Frame(7, 3).unsignedNumber(12).text("document.title").bytes()
                                    << Message{MessageType::RunJavaScript, 3, {12u, QString("document.title")}};
        QTest::newRow("view window") << Frame(100, 4).windowId(0x1a00007).bytes()
                                     << Message{MessageType::ViewWindow, 4, {quint64(0x1a00007)}};
        QTest::newRow("navigation state")
            << Frame(101, 5).text("Jungle Wurm").text("https://wiki.guildwars2.com/wiki/Jungle_Wurm")
                   .flag(true).number(40).flag(true).flag(true).flag(false).bytes()
            << Message{MessageType::NavigationState, 5,
                       {QString("Jungle Wurm"), QString("https://wiki.guildwars2.com/wiki/Jungle_Wurm"), true, 40, true,
                        true, false}};
        QTest::newRow("text beyond ASCII") << Frame(4, 1).text("https://wiki.guildwars2.com/wiki/Ré").bytes()
                                           << Message{MessageType::Load, 1, {QString("https://wiki.guildwars2.com/wiki/Ré")}};
    }

    void validFramesReadAsTheirMessage()
    {
        QFETCH(QByteArray, frame);
        QFETCH(Message, expected);
        MessageReader reader;
        QCOMPARE(readAll(reader, frame), QList<Message>{expected});
        QCOMPARE(WebProtocol::encode(expected), frame);
    }

    void aFrameArrivingInPiecesIsReadOnceWhole()
    {
        const QByteArray frame = Frame(4, 1).text("http://127.0.0.1/wiki").bytes();
        MessageReader reader;
        for (qsizetype index = 0; index + 1 < frame.size(); ++index)
            QVERIFY(readAll(reader, frame.mid(index, 1)).isEmpty());
        QCOMPARE(readAll(reader, frame.right(1)).size(), 1);
    }

    void malformedFramesAreRefusedAndTheNextIsRead_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("logged");
        QTest::newRow("unknown type") << Frame(42, 1).bytes() << "unknown type 42";
        QTest::newRow("wrong version") << Frame(1, 1, WebProtocol::version + 1).bytes() << "version 2, expected 1";
        QTest::newRow("truncated arguments") << Frame(101, 5).text("Title").text("http://x/").flag(true).bytes()
                                             << "type 101 truncated";
        QTest::newRow("truncated text") << Frame(4, 1).text("http://127.0.0.1/").cut(3) << "type 4 truncated";
        QTest::newRow("truncated header") << Frame(4, 1).cut(6) << "truncated header";
        QTest::newRow("more than its arguments") << Frame(5, 1).text("extra").bytes()
                                                 << "type 5 carries more than its arguments";
        QTest::newRow("text longer than its frame") << Frame(4, 1).unsignedNumber(0x7fffffff).bytes("").bytes()
                                                    << "type 4 truncated";
    }

    void malformedFramesAreRefusedAndTheNextIsRead()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, logged);
        StandardOutputCapture output;
        MessageReader reader;
        const QList<Message> messages = readAll(reader, frame + okFrame);
        QCOMPARE(messages, QList<Message>{(Message{MessageType::Back, 9, {}})});
        QVERIFY(!reader.broken());
        QCOMPARE(output.lines(), QStringList{"web protocol: message refused: " + logged});
    }

    void anOversizedFrameEndsTheStream()
    {
        StandardOutputCapture output;
        MessageReader reader;
        const QByteArray oversized = Frame(3, 1).withLength(WebProtocol::maxFrameSize + 1);
        QVERIFY(readAll(reader, oversized + okFrame).isEmpty());
        QVERIFY(reader.broken());
        QVERIFY(readAll(reader, okFrame).isEmpty());
        QCOMPARE(output.lines().size(), 1);
        QVERIFY(output.lines().first().contains("frame of 4194305 bytes"));
    }

    void messagesThatBreakTheirTypeAreNotSent_data()
    {
        QTest::addColumn<Message>("message");
        QTest::newRow("missing argument") << Message{MessageType::Load, 1, {}};
        QTest::newRow("argument of another type") << Message{MessageType::Load, 1, {42}};
        QTest::newRow("unknown type") << Message{MessageType(42), 1, {}};
        QTest::newRow("too large") << Message{MessageType::InjectStyle, 1,
                                               {QByteArray(int(WebProtocol::maxFrameSize), 'a')}};
    }

    void messagesThatBreakTheirTypeAreNotSent()
    {
        QFETCH(Message, message);
        QVERIFY(WebProtocol::encode(message).isEmpty());
    }
};

QTEST_GUILESS_MAIN(WebProtocolTest)
#include "tst_web_protocol.moc"
