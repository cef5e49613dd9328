#pragma once

#include <QPointer>
#include <QWidget>

class QWebEngineView;
class WebViewStore;

// Places a store's web view in a layout. The view stays the store's: when this widget
// goes, the view (its page and history with it) is handed back, not destroyed.
class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(WebViewStore &store, QWidget *parent = nullptr);
    ~WebView() override;

private:
    QPointer<QWebEngineView> m_webView;
};
