#include "web/web_view.h"

#include "web/web_view_store.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebView::WebView(WebViewStore &store, QWidget *parent)
    : QWidget(parent)
    , m_webView(store.webView())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    // A view handed back by an earlier WebView was hidden with it.
    m_webView->show();
}

WebView::~WebView()
{
    // A newer WebView of the same store may hold the view already.
    if (m_webView && m_webView->parentWidget() == this)
        m_webView->setParent(nullptr);
}
