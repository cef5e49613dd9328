#include "web/web_view_store.h"

#include "platform/png_codec.h"
#include "web/web_helper_client.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>
#include <QWindow>

using WebProtocol::Message;
using WebProtocol::MessageType;

namespace {

WebHelperClient &helper()
{
    return WebHelperClient::shared();
}

} // namespace

WebViewStore::WebViewStore(const QString &styleSheetPath, QObject *parent)
    : QObject(parent)
    , m_styleSheetPath(styleSheetPath)
    , m_view(helper().addView([this](const Message &message) { receive(message); }))
{
    connect(&helper(), &WebHelperClient::started, this, &WebViewStore::reopen);
    connect(&helper(), &WebHelperClient::ended, this, [this] {
        m_open = false;
        dropView();
        // Answers that will never come are given as nothing.
        for (const auto &done : std::as_const(m_scriptAnswers))
            done({});
        for (const auto &done : std::as_const(m_pictureAnswers))
            done({});
        m_scriptAnswers.clear();
        m_pictureAnswers.clear();
        emit viewChanged();
    });
}

WebViewStore::~WebViewStore()
{
    if (m_open)
        helper().send({MessageType::CloseView, m_view, {}});
    dropView();
    helper().removeView(m_view);
}

bool WebViewStore::hasCrashed() const
{
    return m_opened && helper().hasCrashed();
}

void WebViewStore::loadUrl(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.isRelative())
        return;
    // Before the load, so the page being loaded already runs the new copy.
    injectStyle();
    m_requestedUrl = parsed.toString();
    send(MessageType::Load, {m_requestedUrl});
}

void WebViewStore::injectStyle()
{
    QFile file(m_styleSheetPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    ++m_styleCount;
    send(MessageType::InjectStyle, {file.readAll()});
}

void WebViewStore::back()
{
    if (m_opened)
        send(MessageType::Back);
}

void WebViewStore::forward()
{
    if (m_opened)
        send(MessageType::Forward);
}

void WebViewStore::reopen()
{
    if (m_opened)
        open();
}

void WebViewStore::setBackdrop(const QImage &backdrop)
{
    m_backdrop = encodePng(backdrop);
    if (m_open)
        send(MessageType::SetBackdrop, {m_backdrop});
}

void WebViewStore::runJavaScript(const QString &source, std::function<void(const QVariant &)> done)
{
    if (!m_open) {
        done({});
        return;
    }
    const quint32 request = m_nextRequest++;
    m_scriptAnswers.insert(request, std::move(done));
    send(MessageType::RunJavaScript, {request, source});
}

void WebViewStore::grab(std::function<void(const QImage &)> done)
{
    if (!m_open) {
        done({});
        return;
    }
    const quint32 request = m_nextRequest++;
    m_pictureAnswers.insert(request, std::move(done));
    send(MessageType::Grab, {request});
}

void WebViewStore::open()
{
    if (m_open || helper().hasCrashed()) {
        m_opened = true;
        return;
    }
    const bool reopening = m_opened;
    m_opened = m_open = true;
    helper().send({MessageType::OpenView, m_view, {}});
    if (!m_backdrop.isEmpty())
        helper().send({MessageType::SetBackdrop, m_view, {m_backdrop}});
    if (reopening)
        restore();
}

// The view a helper lost, as it was: as many styling scripts, at the address it showed.
void WebViewStore::restore()
{
    QFile file(m_styleSheetPath);
    if (m_styleCount > 0 && file.open(QIODevice::ReadOnly)) {
        const QByteArray styleSheet = file.readAll();
        for (int copy = 0; copy < m_styleCount; ++copy)
            helper().send({MessageType::InjectStyle, m_view, {styleSheet}});
    }
    const QString url = m_navigationState.url.isEmpty() ? m_requestedUrl : m_navigationState.url.toString();
    if (!url.isEmpty())
        helper().send({MessageType::Load, m_view, {url}});
}

void WebViewStore::send(MessageType type, const QVariantList &arguments)
{
    open();
    helper().send({type, m_view, arguments});
}

void WebViewStore::receive(const Message &message)
{
    const QVariantList &arguments = message.arguments;
    switch (message.type) {
    case MessageType::ViewWindow:
        embed(arguments.at(0).toULongLong());
        break;
    case MessageType::NavigationState: {
        const WebNavigationState next{
            .title = arguments.at(0).toString(),
            .url = QUrl(arguments.at(1).toString()),
            .loading = arguments.at(2).toBool(),
            .progress = arguments.at(3).toInt(),
            .secure = arguments.at(4).toBool(),
            .canGoBack = arguments.at(5).toBool(),
            .canGoForward = arguments.at(6).toBool(),
        };
        if (next == m_navigationState)
            return;
        m_navigationState = next;
        emit changed();
        break;
    }
    case MessageType::JavaScriptResult:
        if (const auto done = m_scriptAnswers.take(arguments.at(0).toUInt())) {
            const QJsonArray value = QJsonDocument::fromJson(arguments.at(1).toString().toUtf8()).array();
            done(value.at(0).toVariant());
        }
        break;
    case MessageType::Picture:
        if (const auto done = m_pictureAnswers.take(arguments.at(0).toUInt()))
            done(decodePng(arguments.at(1).toByteArray()));
        break;
    default:
        break;
    }
}

void WebViewStore::embed(quint64 windowId)
{
    dropView();
    m_viewWindow = QWindow::fromWinId(WId(windowId));
    m_viewWidget = QWidget::createWindowContainer(m_viewWindow);
    emit viewChanged();
}

void WebViewStore::dropView()
{
    if (!m_viewWidget)
        return;
    // A window the helper still has goes back to it unseen before the container goes, or it
    // would go with the container.
    if (m_open && m_viewWindow) {
        m_viewWindow->hide();
        m_viewWindow->setParent(nullptr);
        delete m_viewWindow;
    }
    delete m_viewWidget;
}

void WebViewStore::setShown(bool shown)
{
    m_shownAreas += shown ? 1 : -1;
    helper().setViewShown(m_view, m_shownAreas > 0);
}
