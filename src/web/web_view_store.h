#pragma once

#include "web/web_navigation_state.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QWebEngineView;

// Owns one web view: keeps it transparent, loads URLs into it, restyles every page it
// loads with the wiki stylesheet, and announces changes of its navigation state.
// The view and its engine page are created on first use, so a store costs next to
// nothing until a page is wanted.
class WebViewStore : public QObject {
    Q_OBJECT
public:
    static inline const QString wikiStyleSheet = QStringLiteral(":/web/wiki.css");

    explicit WebViewStore(const QString &styleSheetPath = wikiStyleSheet, QObject *parent = nullptr);
    ~WebViewStore() override;

    QWebEngineView *webView();
    bool hasWebView() const { return m_webView != nullptr; }
    const WebNavigationState &navigationState() const { return m_navigationState; }

    // Does nothing for a string that is not an absolute URL.
    void loadUrl(const QString &url);
    // Adds one more copy of the styling script; pages loaded from now on run it.
    void injectStyle();

signals:
    // Once for every change of navigationState().
    void changed();

private:
    void setupObservers();
    void refreshNavigationState();

    QString m_styleSheetPath;
    std::unique_ptr<QWebEngineView> m_webView;
    QList<QMetaObject::Connection> m_observers;
    WebNavigationState m_navigationState;
    bool m_loading = false;
    int m_progress = 0;
};
