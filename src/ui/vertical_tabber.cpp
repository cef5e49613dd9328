#include "ui/vertical_tabber.h"

#include "ui/tabber_panel.h"
#include "ui/vertical_tabber_item.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int columnTopPadding = 15;
} // namespace

VerticalTabber::VerticalTabber(const QList<TabberItem> &items, int selected, StartContent start, QWidget *parent)
    : Tabber(items, selected, start, new TabberPanel(TabberPanel::Look::Vertical), parent)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, columnTopPadding, 0, 0);
    column->setSpacing(0);
    for (int index = 0; index < items.size(); ++index) {
        auto *face = new VerticalTabberItem(items.at(index).item(), index, this);
        column->addWidget(face);
        addTabButton(face);
    }
    column->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(column);
    layout->addWidget(panel(), 1);
    showStartingState();
}
