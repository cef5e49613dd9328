#include "ui/horizontal_tabber.h"

#include "ui/horizontal_tabber_item.h"
#include "ui/run.h"
#include "ui/tabber_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

HorizontalTabber::HorizontalTabber(const QList<TabberItem> &items, int selected, bool titleMode,
                                   StartContent start, QWidget *parent)
    : Tabber(items, selected, start,
             new TabberPanel(titleMode ? TabberPanel::Look::Title : TabberPanel::Look::Horizontal), parent),
      m_titleMode(titleMode)
{
    auto *tabRow = new QWidget(this);
    auto *row = new QHBoxLayout(tabRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        auto *face = new HorizontalTabberItem(items.at(index).item(), titleMode, tabRow);
        row->addWidget(face);
        addTabButton(face);
    }
    if (!titleMode)
        row->addStretch();
    new Run(tabRow, [this] { showSelectedContent(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabRow);
    layout->addWidget(panel(), 1);
    showStartingState();
}
