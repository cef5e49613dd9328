#pragma once

#include "data/records.h"
#include "ui/remote_image.h"
#include "web/search_urls.h"
#include "web/web_view_store.h"

#include <QWidget>

class BestiaryWikiPanel;
class QGridLayout;
class VerticalTabber;

// The bestiary tab: a tab per category of the bestiary document, each listing its races
// as cards, unlocked or locked from the account's progress on their unlock achievements.
// A click on a card opens the wiki searched for that race over the list; the back button
// hides it again, and the page stays loaded for the next race. The web engine starts
// with the first race opened.
class Bestiary : public QWidget {
    Q_OBJECT
public:
    Bestiary(const QList<BeastCategory> &categories, const CompletionMap &progress, const RemoteImageSources &images,
             const QString &wikiBaseUrl = SearchBaseUrls::configured().wiki, QWidget *parent = nullptr);

    VerticalTabber *tabber() const { return m_tabber; }
    // Null until the first race is opened.
    BestiaryWikiPanel *wikiPanel() const { return m_wikiPanel; }
    WebViewStore &webViewStore() { return m_store; }

    void openWikiPanel(const BeastRace &race);

private:
    QWidget *buildRaceList(const BeastCategory &category);

    CompletionMap m_progress;
    RemoteImageSources m_images;
    SearchSite m_wikiSearch;
    WebViewStore m_store;
    QGridLayout *m_layers;
    VerticalTabber *m_tabber;
    BestiaryWikiPanel *m_wikiPanel = nullptr;
};
