#pragma once

#include "web/web_protocol.h"

#include <QHash>
#include <QLocalSocket>
#include <QObject>

#include <memory>

class HelperPage;

// The helper's end of the connection: makes, drives and closes the overlay's web views as
// the overlay asks, and reports their windows, their navigation and the answers it wants.
// The helper has nothing to do without the overlay, so it quits when the connection ends.
class WebHelperHost : public QObject {
    Q_OBJECT
public:
    WebHelperHost();
    ~WebHelperHost() override;

    bool connectTo(const QString &serverName);

private:
    void readMessages();
    void handle(const WebProtocol::Message &message);
    void handlePageMessage(HelperPage &page, const WebProtocol::Message &message);
    void send(const WebProtocol::Message &message);

    QLocalSocket m_socket;
    WebProtocol::MessageReader m_reader;
    QHash<quint32, HelperPage *> m_pages;
};
