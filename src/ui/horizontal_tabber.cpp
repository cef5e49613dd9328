#include "ui/horizontal_tabber.h"

#include "ui/horizontal_tabber_item.h"
#include "ui/run.h"
#include "ui/tabber_panel.h"

#include "ui/decorations.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The space after the last tab carries the tabs' bottom line on, fading out.
class TabRowRule : public QWidget {
public:
    TabRowRule() { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect rule(0, height() - 2, width(), 2);
        Decorations::paintMaskedGradient(painter, rule,
                                         GradientRecipe::fading(Theme::withOpacity(Theme::white, 0.5), {0.5, 1}, {0.5, 0}),
                                         Theme::Gradients::fadeToTrailing(), QStringLiteral("tab.rule"));
    }
};
} // namespace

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
        row->addWidget(new TabRowRule);
    new Run(tabRow, [this] { showSelectedContent(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabRow);
    layout->addWidget(panel(), 1);
    showStartingState();
}
