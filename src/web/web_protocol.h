#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What the overlay and its web helper process (kettlewick-web) say to each other over their
// local socket. Every message travels as one frame: its length (4 bytes, big-endian), then
// the protocol version, the message type, the id of the web view it is about and the
// arguments its type takes, in order. Both ends refuse, with a log line, any frame that
// breaks these rules; a frame too long to be one ends the connection.
namespace WebProtocol {

constexpr quint16 version = 1;
// Room for a stylesheet or a script result; nothing the two send comes near it.
constexpr quint32 maxFrameSize = 4 * 1024 * 1024;

enum class MessageType : quint16 {
    // overlay to helper
    OpenView = 1,     // ()
    CloseView,        // ()
    InjectStyle,      // (stylesheet bytes)
    Load,             // (URL text)
    Back,             // ()
    Forward,          // ()
    RunJavaScript,    // (request id, source)
    SetBackdrop,      // (PNG of what lies behind the page)
    Grab,             // (request id)
    // helper to overlay
    ViewWindow = 100, // (native window id)
    NavigationState,  // (title, URL text, loading, progress, secure, can go back, can go forward)
    JavaScriptResult, // (request id, the value as JSON text)
    Picture,          // (request id, PNG of the page as shown)
};

struct Message {
    MessageType type;
    quint32 view = 0;
    QVariantList arguments; // each of the type its message type takes

    bool operator==(const Message &) const = default;
};

// The frame of a message; an empty array for a message whose arguments do not fit its type.
QByteArray encode(const Message &message);

// Cuts the byte stream of a connection into messages.
class MessageReader {
public:
    void append(const QByteArray &bytes);
    // The next complete, valid message; frames that are not are logged and skipped.
    std::optional<Message> next();
    // A frame announced itself longer than any message: the stream cannot be followed past it.
    bool broken() const { return m_broken; }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};

} // namespace WebProtocol
