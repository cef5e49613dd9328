#pragma once

#include "web/search_urls.h"
#include "web/web_view_store.h"

#include <QWidget>

// The home tab: the wiki's game updates page in a framed web view of its own, so browsing
// here leaves the browser tab alone. The page loads when the view is first shown; the
// web engine is not started before.
class GameUpdatesView : public QWidget {
    Q_OBJECT
public:
    static inline const QString pagePath = QStringLiteral("/wiki/Game_updates");

    explicit GameUpdatesView(const QString &wikiBaseUrl = SearchBaseUrls::configured().wiki, QWidget *parent = nullptr);

    WebViewStore &webViewStore() { return m_store; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_pageUrl;
    bool m_shown = false;
    WebViewStore m_store;
};
