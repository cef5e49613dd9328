#pragma once

#include "ui/tabber.h"

// A row of tab buttons above the chosen tab's content. After every layout pass of the
// row it shows the content of the chosen tab, so a tabber started on a tab with an
// empty panel fills it once it has been laid out. Title mode is the flatter variant
// used for a row of headings.
class HorizontalTabber : public Tabber {
    Q_OBJECT
public:
    explicit HorizontalTabber(const QList<TabberItem> &items, int selected = -1, bool titleMode = false,
                              StartContent start = StartContent::Selected, QWidget *parent = nullptr);

    bool titleMode() const { return m_titleMode; }

private:
    bool m_titleMode;
};
