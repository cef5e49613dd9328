#include "web/web_helper_client.h"

#include "platform/local_peer.h"
#include "platform/parent_death_signal.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTextStream>

using WebProtocol::Message;

namespace {

QString &configuredHelperPath()
{
    static QString path;
    return path;
}

// A helper that does not end when its connection does is ended the hard way.
constexpr int stopGraceMs = 5000;

void report(const QString &what)
{
    QTextStream(stdout) << "web helper: " << what << Qt::endl;
}

} // namespace

WebHelperClient &WebHelperClient::shared()
{
    // It goes with the application, and ends the helper as it goes.
    static QPointer<WebHelperClient> client;
    if (!client) {
        client = new WebHelperClient;
        client->setParent(QCoreApplication::instance());
    }
    return *client;
}

QString WebHelperClient::helperPath()
{
    if (!configuredHelperPath().isEmpty())
        return configuredHelperPath();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kettlewick-web");
}

void WebHelperClient::setHelperPath(const QString &path)
{
    configuredHelperPath() = path;
}

WebHelperClient::WebHelperClient()
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Left behind by an overlay that was killed, it would hold the web engine for nobody.
    killWhenParentDies(m_process);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(1);
    m_exitTimer.setSingleShot(true);
    m_exitTimer.setInterval(defaultExitDelay);
    connect(&m_exitTimer, &QTimer::timeout, this, &WebHelperClient::stop);
    connect(&m_server, &QLocalServer::newConnection, this, &WebHelperClient::acceptConnection);
    connect(&m_process, &QProcess::finished, this, &WebHelperClient::processEnded);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            report(QStringLiteral("cannot start ") + m_process.program() + QStringLiteral(": ")
                   + m_process.errorString());
            processEnded();
        }
    });
}

WebHelperClient::~WebHelperClient()
{
    disconnect(&m_process, nullptr, this, nullptr);
    if (m_socket)
        m_socket->disconnectFromServer();
    if (isRunning() && !m_process.waitForFinished(stopGraceMs)) {
        m_process.kill();
        m_process.waitForFinished(stopGraceMs);
    }
}

quint32 WebHelperClient::addView(std::function<void(const Message &)> receive)
{
    const quint32 view = m_nextView++;
    m_views.insert(view, std::move(receive));
    return view;
}

void WebHelperClient::removeView(quint32 view)
{
    m_views.remove(view);
    setViewShown(view, false);
}

void WebHelperClient::send(const Message &message)
{
    if (m_crashed)
        return;
    if (!isRunning())
        start();
    const QByteArray frame = WebProtocol::encode(message);
    if (m_socket)
        m_socket->write(frame);
    else
        m_pending.append(frame);
}

void WebHelperClient::setViewShown(quint32 view, bool shown)
{
    if (shown)
        m_shownViews.insert(view);
    else
        m_shownViews.remove(view);
    followShownViews();
}

void WebHelperClient::setExitDelay(std::chrono::milliseconds delay)
{
    m_exitTimer.setInterval(delay);
}

void WebHelperClient::reload()
{
    if (isRunning())
        return;
    m_crashed = false;
    start();
}

void WebHelperClient::start()
{
    // In the user's own runtime folder, under a name of this process's; only this user may
    // connect, and only the helper it started is let in.
    static int serial = 0;
    const QString name = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        + QStringLiteral("/kettlewick-web-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    QLocalServer::removeServer(name);
    if (!m_server.listen(name)) {
        report(QStringLiteral("cannot listen at ") + name + QStringLiteral(": ") + m_server.errorString());
        m_crashed = true;
        emit ended();
        return;
    }
    m_process.start(helperPath(), {m_server.fullServerName()});
    emit started();
    followShownViews();
}

void WebHelperClient::stop()
{
    if (!isRunning())
        return;
    m_stopping = true;
    if (m_socket)
        m_socket->disconnectFromServer();
    else
        m_process.terminate();
    QTimer::singleShot(stopGraceMs, &m_process, [this] {
        if (isRunning())
            m_process.kill();
    });
}

void WebHelperClient::acceptConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // Only the helper this client started may speak for the web views.
        if (m_socket || localPeerProcessId(socket->socketDescriptor()) != m_process.processId()) {
            report(QStringLiteral("refused a connection that is not the helper's"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_socket = socket;
        connect(socket, &QLocalSocket::readyRead, this, &WebHelperClient::readMessages);
        socket->write(m_pending);
        m_pending.clear();
        m_server.close(); // nobody else is let in
    }
}

void WebHelperClient::readMessages()
{
    m_reader.append(m_socket->readAll());
    while (std::optional<Message> message = m_reader.next()) {
        if (const auto receive = m_views.constFind(message->view); receive != m_views.cend())
            (*receive)(*message);
    }
    // Past a frame it cannot follow, nothing more from this helper can be trusted.
    if (m_reader.broken())
        m_process.kill();
}

void WebHelperClient::processEnded()
{
    m_crashed = !m_stopping;
    if (m_crashed)
        report(QStringLiteral("the helper ended unexpectedly"));
    m_stopping = false;
    m_exitTimer.stop();
    if (m_socket)
        m_socket->deleteLater();
    m_socket = nullptr;
    m_server.close();
    m_pending.clear();
    m_reader = {};
    emit ended();
}

void WebHelperClient::followShownViews()
{
    if (m_shownViews.isEmpty() && isRunning())
        m_exitTimer.start();
    else
        m_exitTimer.stop();
}
