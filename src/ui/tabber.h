#pragma once

#include "ui/tabber_item.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class TabberPanel;

// What both tabbers share: the chosen index (-1 for none) and the panel that shows the
// chosen tab's content. Pressing the chosen tab again closes it and empties the panel.
class Tabber : public QWidget {
    Q_OBJECT
public:
    enum class StartContent { Selected, Empty };

    // The selection after pressing tab `pressed`.
    static int nextSelection(int selected, int pressed) { return selected == pressed ? -1 : pressed; }

    int selected() const { return m_selected; }
    int count() const { return int(m_items.size()); }
    // The view in the panel; null while the panel shows the empty space.
    QWidget *currentContent() const;
    QAbstractButton *tabButton(int index) const { return m_buttons.value(index); }
    TabberPanel *panel() const { return m_panel; }

    // The action of the tab buttons.
    void press(int index);

signals:
    void selectedChanged(int selected);

protected:
    Tabber(const QList<TabberItem> &items, int selected, StartContent start, TabberPanel *panel,
           QWidget *parent);

    const QList<TabberItem> &items() const { return m_items; }
    // The tabbers build their faces, checkable buttons that show the chosen tab checked,
    // report them here in order, then call `showStartingState`.
    void addTabButton(QAbstractButton *button);
    void showStartingState();
    // Shows the content of the chosen tab, or the empty space; a no-op when it already does.
    void showSelectedContent();

private:
    void updateFaces();

    QList<TabberItem> m_items;
    QList<QAbstractButton *> m_buttons;
    int m_selected;
    int m_shownIndex = -1;
    TabberPanel *m_panel;
    StartContent m_start;
};
