#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A request as the server saw it on the wire.
struct RecordedRequest {
    QByteArray method;
    QByteArray target; // path and query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive; empty when absent
    int headerCount(const QByteArray &name) const;
};

// What the server answers for one target.
struct CannedResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool dropConnection = false; // close the socket without answering
    int delayMs = 0;
    QList<QPair<QByteArray, QByteArray>> headers; // more header lines, e.g. Location or Retry-After
    int trickleMs = 0; // when set, the body goes one byte at a time, this far apart
};

// A small HTTP/1.1 server on 127.0.0.1 with canned answers, for tests that need real HTTP.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    // On a fixed port, for a program built to find its servers there.
    explicit LoopbackHttpServer(quint16 port, QObject *parent = nullptr);

    QUrl url(const QString &target = QStringLiteral("/")) const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    // Answer for an exact target (path with query); the path alone matches too.
    void serve(const QByteArray &target, const CannedResponse &response);
    void serveJson(const QByteArray &target, const QByteArray &json, int status = 200);
    void setFallback(const CannedResponse &response); // default: 404 with an empty body
    // Answers for consecutive requests to a target; the last one repeats.
    void serveInTurn(const QByteArray &target, const QList<CannedResponse> &responses);

    QList<RecordedRequest> requests() const { return m_requests; }
    QList<QByteArray> targets() const;
    void clearRequests() { m_requests.clear(); }
    bool waitForRequests(int count, int timeoutMs = 5000);

signals:
    void requestReceived();

private:
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const CannedResponse &response);
    CannedResponse takeResponseFor(const QByteArray &target);

    QHash<QByteArray, QList<CannedResponse>> m_responses;
    CannedResponse m_fallback{404, {}, "application/json", false, 0};
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    // Last, so it and its sockets go first: a socket that closes on the way still finds the buffers.
    QTcpServer m_server;
};
