#include "web/web_view_store.h"

#include <QAction>
#include <QFile>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

// Appends the stylesheet to the page's head; the stylesheet travels as Base64 so that no
// character of it can end the script's string.
QString styleScriptSource(const QByteArray &styleSheet)
{
    return QStringLiteral("    javascript:(function() {\n"
                          "    var parent = document.getElementsByTagName('head').item(0);\n"
                          "    var style = document.createElement('style');\n"
                          "    style.type = 'text/css';\n"
                          "    style.innerHTML = window.atob('")
        + QString::fromLatin1(styleSheet.toBase64())
        + QStringLiteral("');\n"
                         "    parent.appendChild(style)})()");
}

} // namespace

WebViewStore::WebViewStore(const QString &styleSheetPath, QObject *parent)
    : QObject(parent)
    , m_styleSheetPath(styleSheetPath)
{
}

WebViewStore::~WebViewStore()
{
    // The view may still report while it goes, to a store that is half gone.
    for (const QMetaObject::Connection &observer : std::as_const(m_observers))
        disconnect(observer);
}

QWebEngineView *WebViewStore::webView()
{
    if (!m_webView) {
        m_webView = std::make_unique<QWebEngineView>();
        // No background of its own: the window's shows through transparent pages.
        m_webView->page()->setBackgroundColor(Qt::transparent);
        setupObservers();
    }
    return m_webView.get();
}

void WebViewStore::loadUrl(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.isRelative())
        return;
    // Before the load, so the page being loaded already runs the new copy.
    injectStyle();
    webView()->load(parsed);
}

void WebViewStore::injectStyle()
{
    QFile file(m_styleSheetPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QWebEngineScript script;
    script.setSourceCode(styleScriptSource(file.readAll()));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(true);
    webView()->page()->scripts().insert(script);
}

void WebViewStore::setupObservers()
{
    QWebEnginePage *page = m_webView->page();
    m_observers = {
        connect(page, &QWebEnginePage::titleChanged, this, &WebViewStore::refreshNavigationState),
        connect(page, &QWebEnginePage::urlChanged, this, &WebViewStore::refreshNavigationState),
        connect(page, &QWebEnginePage::loadStarted, this,
                [this] {
                    m_loading = true;
                    m_progress = 0;
                    refreshNavigationState();
                }),
        connect(page, &QWebEnginePage::loadProgress, this,
                [this](int progress) {
                    m_progress = progress;
                    refreshNavigationState();
                }),
        connect(page, &QWebEnginePage::loadFinished, this,
                [this] {
                    m_loading = false;
                    refreshNavigationState();
                }),
        // The history has no signals of its own; its back and forward actions follow it.
        connect(page->action(QWebEnginePage::Back), &QAction::enabledChanged, this,
                &WebViewStore::refreshNavigationState),
        connect(page->action(QWebEnginePage::Forward), &QAction::enabledChanged, this,
                &WebViewStore::refreshNavigationState),
    };
}

// Several engine signals can report one change (a load that ends at 100 %, a title set to
// the one it had), so only a state that differs from the last one is announced.
void WebViewStore::refreshNavigationState()
{
    const QWebEnginePage *page = m_webView->page();
    const WebNavigationState next{
        .title = page->title(),
        .url = page->url(),
        .loading = m_loading,
        .progress = m_progress,
        .secure = page->url().scheme() == QLatin1String("https"),
        .canGoBack = page->history()->canGoBack(),
        .canGoForward = page->history()->canGoForward(),
    };
    if (next == m_navigationState)
        return;
    m_navigationState = next;
    emit changed();
}
