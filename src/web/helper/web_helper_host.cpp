#include "web/helper/web_helper_host.h"

#include "web/helper/helper_page.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTextStream>

using WebProtocol::Message;
using WebProtocol::MessageType;

namespace {

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

WebHelperHost::WebHelperHost()
{
    connect(&m_socket, &QLocalSocket::readyRead, this, &WebHelperHost::readMessages);
    connect(&m_socket, &QLocalSocket::disconnected, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

WebHelperHost::~WebHelperHost()
{
    qDeleteAll(m_pages);
}

bool WebHelperHost::connectTo(const QString &serverName)
{
    m_socket.connectToServer(serverName);
    if (!m_socket.waitForConnected()) {
        QTextStream(stdout) << "kettlewick-web: cannot reach the overlay at " << serverName << ": "
                            << m_socket.errorString() << Qt::endl;
        return false;
    }
    return true;
}

void WebHelperHost::readMessages()
{
    m_reader.append(m_socket.readAll());
    while (std::optional<Message> message = m_reader.next())
        handle(*message);
    if (m_reader.broken())
        m_socket.disconnectFromServer();
}

void WebHelperHost::handle(const Message &message)
{
    const quint32 view = message.view;
    if (message.type == MessageType::OpenView) {
        if (m_pages.contains(view))
            return;
        auto *page = new HelperPage([this, view](const WebNavigationState &state) {
            send({MessageType::NavigationState,
                  view,
                  {state.title, state.url.toString(), state.loading, state.progress, state.secure, state.canGoBack,
                   state.canGoForward}});
        });
        m_pages.insert(view, page);
        send({MessageType::ViewWindow, view, {quint64(page->winId())}});
        return;
    }
    HelperPage *page = m_pages.value(view);
    if (!page) {
        QTextStream(stdout) << "kettlewick-web: message for view " << view << ", which is not open" << Qt::endl;
        return;
    }
    if (message.type == MessageType::CloseView) {
        m_pages.remove(view);
        delete page;
        return;
    }
    handlePageMessage(*page, message);
}

void WebHelperHost::handlePageMessage(HelperPage &page, const Message &message)
{
    const QVariantList &arguments = message.arguments;
    const quint32 view = message.view;
    switch (message.type) {
    case MessageType::InjectStyle:
        page.injectStyle(arguments.at(0).toByteArray());
        break;
    case MessageType::Load:
        page.load(QUrl(arguments.at(0).toString()));
        break;
    case MessageType::Back:
        page.back();
        break;
    case MessageType::Forward:
        page.forward();
        break;
    case MessageType::SetBackdrop:
        page.setBackdrop(QImage::fromData(arguments.at(0).toByteArray(), "PNG"));
        break;
    case MessageType::RunJavaScript: {
        const quint32 request = arguments.at(0).toUInt();
        page.runJavaScript(arguments.at(1).toString(), [this, view, request](const QVariant &value) {
            // An array around the value, as JSON texts are objects or arrays.
            const QByteArray json = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
            send({MessageType::JavaScriptResult, view, {request, QString::fromUtf8(json)}});
        });
        break;
    }
    case MessageType::Grab:
        send({MessageType::Picture, view, {arguments.at(0).toUInt(), pngOf(page.grab().toImage())}});
        break;
    default:
        QTextStream(stdout) << "kettlewick-web: message type " << int(message.type) << " is not for the helper"
                            << Qt::endl;
        break;
    }
}

void WebHelperHost::send(const Message &message)
{
    m_socket.write(WebProtocol::encode(message));
}
