#pragma once

#include "web/search_urls.h"

#include <QWidget>

class QAbstractButton;
class QLineEdit;
class WebViewStore;

// The browser tab: back and forward, a search field and three searches (the game's wiki,
// a video site, a web search engine) above the framed web view of the store it is given.
// The main window hands it the shared store, so the page and its history outlive the tab.
class Internet : public QWidget {
    Q_OBJECT
public:
    explicit Internet(WebViewStore &store, const SearchBaseUrls &baseUrls = SearchBaseUrls::configured(),
                      QWidget *parent = nullptr);

private:
    QWidget *buildToolbar(const SearchBaseUrls &baseUrls);
    QAbstractButton *arrowButton(const QString &arrow, const QString &toolTip);
    QAbstractButton *searchButton(const QString &assetName, const QString &toolTip, const SearchSite &site);

    WebViewStore &m_store;
    QLineEdit *m_searchField = nullptr;
};
