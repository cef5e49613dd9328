#pragma once

#include "ui/tabber.h"

// A column of tab buttons on the left and the chosen tab's content in a panel on the
// right. The panel changes only when a tab is pressed.
class VerticalTabber : public Tabber {
    Q_OBJECT
public:
    explicit VerticalTabber(const QList<TabberItem> &items, int selected = -1,
                            StartContent start = StartContent::Selected, QWidget *parent = nullptr);
};
