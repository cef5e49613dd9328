#include "timers/bestiary.h"

#include "timers/bestiary_race_card.h"
#include "timers/bestiary_wiki_panel.h"
#include "timers/load_gap_line.h"
#include "ui/theme.h"
#include "ui/vertical_scroller.h"
#include "ui/vertical_tabber.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <utility>

Bestiary::Bestiary(const QList<BeastCategory> &categories, const CompletionMap &progress,
                   const RemoteImageSources &images, const QString &wikiBaseUrl, QWidget *parent)
    : QWidget(parent)
    , m_progress(progress)
    , m_images(images)
    , m_wikiSearch(SearchSites::wiki(wikiBaseUrl))
    , m_gapLine(new LoadGapLine({
          .waiting = QStringLiteral("Loading your progress\u2026"),
          .noApiKey = QStringLiteral("No API key yet, so every race shows locked. Enter one in Settings \u2192 API Key."),
          .noAnswer = QStringLiteral("The game's servers did not answer, so every race shows locked. They are asked "
                                     "again at the next start."),
      }))
    , m_layers(new QGridLayout)
    , m_tabber(buildTabber(categories, -1))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(m_gapLine);
    layout->addLayout(m_layers, 1);
    // The wiki panel shares the cell and lies over the list while it is shown.
    m_layers->setContentsMargins(0, 0, 0, 0);
    m_layers->addWidget(m_tabber, 0, 0);
}

void Bestiary::showProgress(const QList<BeastCategory> &categories, const CompletionMap &progress, LoadGap gap)
{
    m_progress = progress;
    m_gapLine->showGap(gap);
    const int selected = m_tabber->selected() < int(categories.size()) ? m_tabber->selected() : -1;
    VerticalTabber *replaced = std::exchange(m_tabber, buildTabber(categories, selected));
    m_layers->replaceWidget(replaced, m_tabber);
    delete replaced;
    if (isVisible())
        m_tabber->show(); // at once, not at the layout's next turn
    if (m_wikiPanel)
        m_wikiPanel->raise();
}

VerticalTabber *Bestiary::buildTabber(const QList<BeastCategory> &categories, int selected)
{
    QList<TabberItem> items;
    for (const BeastCategory &category : categories)
        items.append(TabberItem(category.id, [this, category] { return buildRaceList(category); }));
    return new VerticalTabber(items, selected);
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
