#include "timers/bestiary.h"

#include "timers/bestiary_race_card.h"
#include "timers/bestiary_wiki_panel.h"
#include "ui/theme.h"
#include "ui/vertical_scroller.h"
#include "ui/vertical_tabber.h"

#include <QGridLayout>
#include <QVBoxLayout>

Bestiary::Bestiary(const QList<BeastCategory> &categories, const CompletionMap &progress,
                   const RemoteImageSources &images, const QString &wikiBaseUrl, QWidget *parent)
    : QWidget(parent)
    , m_progress(progress)
    , m_images(images)
    , m_wikiSearch(SearchSites::wiki(wikiBaseUrl))
    , m_layers(new QGridLayout(this))
{
    QList<TabberItem> items;
    for (const BeastCategory &category : categories)
        items.append(TabberItem(category.id, [this, category] { return buildRaceList(category); }));
    m_tabber = new VerticalTabber(items, -1);

    // The wiki panel shares the cell and lies over the list while it is shown.
    m_layers->setContentsMargins(0, 0, 0, 0);
    m_layers->addWidget(m_tabber, 0, 0);
}

QWidget *Bestiary::buildRaceList(const BeastCategory &category)
{
    auto *list = new QWidget;
    auto *stack = new QVBoxLayout(list);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(Theme::Metrics::spacing);
    for (const BeastRace &race : category.races) {
        auto *card = new BestiaryRaceCard(race, isRaceUnlocked(race, m_progress), m_images);
        connect(card, &BestiaryRaceCard::clicked, this, [this, race] { openWikiPanel(race); });
        stack->addWidget(card);
    }
    auto *scroller = new VerticalScroller(list);
    scroller->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding); // fills the tab's panel
    return scroller;
}

void Bestiary::openWikiPanel(const BeastRace &race)
{
    if (!m_wikiPanel) {
        m_wikiPanel = new BestiaryWikiPanel(m_store);
        connect(m_wikiPanel, &BestiaryWikiPanel::backClicked, m_wikiPanel, &QWidget::hide);
        m_layers->addWidget(m_wikiPanel, 0, 0);
    }
    m_wikiPanel->setTitle(race.id);
    m_store.loadUrl(m_wikiSearch.urlFor(SearchQuery::encoded(race.id)));
    m_wikiPanel->show();
    m_wikiPanel->raise();
}
