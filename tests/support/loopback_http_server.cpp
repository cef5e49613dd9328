#include "loopback_http_server.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

int RecordedRequest::headerCount(const QByteArray &name) const
{
    int count = 0;
    for (const auto &header : headers)
        count += header.first.compare(name, Qt::CaseInsensitive) == 0;
    return count;
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : LoopbackHttpServer(0, parent) {}

LoopbackHttpServer::LoopbackHttpServer(quint16 port, QObject *parent) : QObject(parent)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        qFatal("loopback server: cannot listen: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QString LoopbackHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QUrl LoopbackHttpServer::url(const QString &target) const
{
    return QUrl(baseUrl() + target);
}

void LoopbackHttpServer::serve(const QByteArray &target, const CannedResponse &response)
{
    serveInTurn(target, {response});
}

void LoopbackHttpServer::serveInTurn(const QByteArray &target, const QList<CannedResponse> &responses)
{
    m_responses.insert(target, responses);
}

void LoopbackHttpServer::serveJson(const QByteArray &target, const QByteArray &json, int status)
{
    serve(target, CannedResponse{status, json, "application/json", false, 0});
}

void LoopbackHttpServer::setFallback(const CannedResponse &response)
{
    m_fallback = response;
}

QList<QByteArray> LoopbackHttpServer::targets() const
{
    QList<QByteArray> result;
    for (const auto &request : m_requests)
        result.append(request.target);
    return result;
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_requests.size() < count && timer.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_requests.size() >= count;
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    RecordedRequest request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    if (buffer.size() < headerEnd + 4 + contentLength)
        return; // the body is still on its way
    request.body = buffer.mid(headerEnd + 4, contentLength);
    buffer.clear();

    m_requests.append(request);
    emit requestReceived();

    const CannedResponse response = takeResponseFor(request.target);
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, [this, socket, response] { answer(socket, response); });
    else
        answer(socket, response);
}

CannedResponse LoopbackHttpServer::takeResponseFor(const QByteArray &target)
{
    auto it = m_responses.find(target);
    if (it == m_responses.end())
        it = m_responses.find(target.left(target.indexOf('?')));
    if (it == m_responses.end() || it->isEmpty())
        return m_fallback;
    return it->size() > 1 ? it->takeFirst() : it->first();
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const CannedResponse &response)
{
    if (response.dropConnection) {
        socket->abort();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (response.trickleMs <= 0 || response.body.isEmpty()) {
        socket->write(head + response.body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(head);
    // The timer belongs to the socket, so a client that gives up stops the trickle.
    auto *trickle = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(trickle, &QTimer::timeout, socket, [socket, trickle, sent, body = response.body] {
        socket->write(body.mid((*sent)++, 1));
        if (*sent == body.size()) {
            trickle->stop();
            socket->disconnectFromHost();
        }
    });
    trickle->start(response.trickleMs);
}
