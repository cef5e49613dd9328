#include "web/web_protocol.h"

#include <QDataStream>
#include <QIODevice>
#include <QTextStream>
#include <QtEndian>

namespace WebProtocol {

namespace {

using Kinds = QList<QMetaType::Type>;

// The arguments each message type takes, in order; none for a type this version does not know.
std::optional<Kinds> argumentKinds(MessageType type)
{
    switch (type) {
    case MessageType::OpenView:
    case MessageType::CloseView:
    case MessageType::Back:
    case MessageType::Forward:
        return Kinds{};
    case MessageType::InjectStyle:
    case MessageType::SetBackdrop:
        return Kinds{QMetaType::QByteArray};
    case MessageType::Grab:
        return Kinds{QMetaType::UInt};
    case MessageType::Picture:
        return Kinds{QMetaType::UInt, QMetaType::QByteArray};
    case MessageType::Load:
        return Kinds{QMetaType::QString};
    case MessageType::RunJavaScript:
    case MessageType::JavaScriptResult:
        return Kinds{QMetaType::UInt, QMetaType::QString};
    case MessageType::ViewWindow:
        return Kinds{QMetaType::ULongLong};
    case MessageType::NavigationState:
        return Kinds{QMetaType::QString, QMetaType::QString, QMetaType::Bool, QMetaType::Int,
                     QMetaType::Bool,    QMetaType::Bool,    QMetaType::Bool};
    }
    return std::nullopt;
}

constexpr int frameHeaderSize = 4;

void refuse(const QString &why)
{
    QTextStream(stdout) << "web protocol: message refused: " << why << Qt::endl;
}

// Texts travel as UTF-8 byte arrays, which the stream reads in bounded steps.
void write(QDataStream &stream, QMetaType::Type kind, const QVariant &value)
{
    switch (kind) {
    case QMetaType::QString:
        stream << value.toString().toUtf8();
        break;
    case QMetaType::QByteArray:
        stream << value.toByteArray();
        break;
    case QMetaType::Bool:
        stream << value.toBool();
        break;
    case QMetaType::Int:
        stream << value.toInt();
        break;
    case QMetaType::UInt:
        stream << value.toUInt();
        break;
    default:
        stream << value.toULongLong();
        break;
    }
}

QVariant read(QDataStream &stream, QMetaType::Type kind)
{
    switch (kind) {
    case QMetaType::QString: {
        QByteArray utf8;
        stream >> utf8;
        return QString::fromUtf8(utf8);
    }
    case QMetaType::QByteArray: {
        QByteArray bytes;
        stream >> bytes;
        return bytes;
    }
    case QMetaType::Bool: {
        bool flag = false;
        stream >> flag;
        return flag;
    }
    case QMetaType::Int: {
        qint32 number = 0;
        stream >> number;
        return number;
    }
    case QMetaType::UInt: {
        quint32 number = 0;
        stream >> number;
        return number;
    }
    default: {
        quint64 number = 0;
        stream >> number;
        return number;
    }
    }
}

std::optional<Message> decode(const QByteArray &payload)
{
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_6_4);
    quint16 messageVersion = 0;
    quint16 type = 0;
    Message message{};
    stream >> messageVersion >> type >> message.view;
    if (stream.status() != QDataStream::Ok) {
        refuse(QStringLiteral("truncated header"));
        return std::nullopt;
    }
    if (messageVersion != version) {
        refuse(QStringLiteral("version %1, expected %2").arg(messageVersion).arg(version));
        return std::nullopt;
    }
    message.type = MessageType(type);
    const std::optional<Kinds> kinds = argumentKinds(message.type);
    if (!kinds) {
        refuse(QStringLiteral("unknown type %1").arg(type));
        return std::nullopt;
    }
    for (QMetaType::Type kind : *kinds)
        message.arguments.append(read(stream, kind));
    if (stream.status() != QDataStream::Ok) {
        refuse(QStringLiteral("type %1 truncated").arg(type));
        return std::nullopt;
    }
    if (!stream.atEnd()) {
        refuse(QStringLiteral("type %1 carries more than its arguments").arg(type));
        return std::nullopt;
    }
    return message;
}

} // namespace

QByteArray encode(const Message &message)
{
    const std::optional<Kinds> kinds = argumentKinds(message.type);
    if (!kinds || kinds->size() != message.arguments.size())
        return {};
    for (qsizetype index = 0; index < kinds->size(); ++index) {
        if (message.arguments.at(index).metaType() != QMetaType(kinds->at(index)))
            return {};
    }
    QByteArray frame(frameHeaderSize, '\0');
    QDataStream stream(&frame, QIODevice::WriteOnly | QIODevice::Append);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << version << quint16(message.type) << message.view;
    for (qsizetype index = 0; index < kinds->size(); ++index)
        write(stream, kinds->at(index), message.arguments.at(index));
    const quint32 payloadSize = quint32(frame.size() - frameHeaderSize);
    if (payloadSize > maxFrameSize)
        return {};
    qToBigEndian(payloadSize, frame.data());
    return frame;
}

void MessageReader::append(const QByteArray &bytes)
{
    if (!m_broken)
        m_buffer.append(bytes);
}

std::optional<Message> MessageReader::next()
{
    while (!m_broken && m_buffer.size() >= frameHeaderSize) {
        const quint32 payloadSize = qFromBigEndian<quint32>(m_buffer.constData());
        if (payloadSize > maxFrameSize) {
            refuse(QStringLiteral("frame of %1 bytes, more than %2").arg(payloadSize).arg(maxFrameSize));
            m_broken = true;
            m_buffer.clear();
            return std::nullopt;
        }
        if (m_buffer.size() < frameHeaderSize + qsizetype(payloadSize))
            return std::nullopt;
        const QByteArray payload = m_buffer.mid(frameHeaderSize, payloadSize);
        m_buffer.remove(0, frameHeaderSize + payloadSize);
        if (std::optional<Message> message = decode(payload))
            return message;
    }
    return std::nullopt;
}

} // namespace WebProtocol
