#pragma once

#include "web/web_protocol.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <functional>

// The overlay's end of the web helper process (kettlewick-web), which holds every web view
// so that the overlay's own process never loads the web engine. The helper starts when a
// view first needs it and ends once no view has been on screen for the exit delay; a view
// wanted again starts it anew. Messages sent while it starts wait for the connection.
// A helper that ends on its own has crashed: the views say so until reload() restarts it.
class WebHelperClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultExitDelay = std::chrono::seconds(30);

    // The one the web views of the process share.
    static WebHelperClient &shared();
    // Where the helper is: next to this program, unless a test says otherwise.
    static QString helperPath();
    static void setHelperPath(const QString &path);

    ~WebHelperClient() override;

    // A view's address for the messages about it; its messages come to `receive`.
    quint32 addView(std::function<void(const WebProtocol::Message &)> receive);
    void removeView(quint32 view);
    void send(const WebProtocol::Message &message);

    // Whether the view is on screen; the helper lives while one is, and the exit delay longer.
    void setViewShown(quint32 view, bool shown);
    void setExitDelay(std::chrono::milliseconds delay);

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    bool hasCrashed() const { return m_crashed; }
    qint64 processId() const { return m_process.processId(); }
    // Starts the helper after a crash; the views open again.
    void reload();

signals:
    // A helper started: every view opens anew in it.
    void started();
    // The helper is gone, as asked or by a crash: the views' windows are gone with it.
    void ended();

private:
    WebHelperClient();

    void start();
    void stop();
    void acceptConnection();
    void readMessages();
    void processEnded();
    void followShownViews();

    QProcess m_process;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_socket;
    WebProtocol::MessageReader m_reader;
    QByteArray m_pending; // frames sent before the helper connected
    QHash<quint32, std::function<void(const WebProtocol::Message &)>> m_views;
    QSet<quint32> m_shownViews;
    quint32 m_nextView = 1;
    QTimer m_exitTimer;
    bool m_stopping = false;
    bool m_crashed = false;
};
