#pragma once

#include "data/load_gap.h"
#include "data/records.h"
#include "ui/remote_image.h"
#include "web/search_urls.h"
#include "web/web_view_store.h"

#include <QWidget>

class BestiaryWikiPanel;
class LoadGapLine;
class QGridLayout;
class VerticalTabber;

// The bestiary tab: a tab per category of the bestiary document, each listing its races
// as cards, unlocked or locked from the account's progress on their unlock achievements.
// A click on a card opens the wiki searched for that race over the list; the back button
// hides it again, and the page stays loaded for the next race. The web engine starts
// with the first race opened. While the progress or the document is missing, one line
// above the list says why.
class Bestiary : public QWidget {
    Q_OBJECT
public:
    Bestiary(const QList<BeastCategory> &categories, const CompletionMap &progress, const RemoteImageSources &images,
             const QString &wikiBaseUrl = SearchBaseUrls::configured().wiki, QWidget *parent = nullptr);

    // The document or the progress arrived while the page is open: the same tab stays chosen.
    void showProgress(const QList<BeastCategory> &categories, const CompletionMap &progress, LoadGap gap);

    VerticalTabber *tabber() const { return m_tabber; }
    LoadGapLine *gapLine() const { return m_gapLine; }
    // Null until the first race is opened.
    BestiaryWikiPanel *wikiPanel() const { return m_wikiPanel; }
    WebViewStore &webViewStore() { return m_store; }

    void openWikiPanel(const BeastRace &race);

private:
    VerticalTabber *buildTabber(const QList<BeastCategory> &categories, int selected);
    QWidget *buildRaceList(const BeastCategory &category);

    CompletionMap m_progress;
    RemoteImageSources m_images;
    SearchSite m_wikiSearch;
    WebViewStore m_store;
    LoadGapLine *m_gapLine;
    QGridLayout *m_layers;
    VerticalTabber *m_tabber;
    BestiaryWikiPanel *m_wikiPanel = nullptr;
};
