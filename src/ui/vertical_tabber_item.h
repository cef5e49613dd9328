#pragma once

#include "ui/hoverable.h"

#include <QAbstractButton>

// The face of one vertical tab: its title, a flexible space and a chevron. Even rows lie
// on a dark band and odd rows on nothing, so the column alternates; the chosen or
// hovered row shows the yellow gradient.
class VerticalTabberItem : public Hoverable<QAbstractButton> {
    Q_OBJECT
public:
    VerticalTabberItem(QWidget *title, int index, QWidget *parent = nullptr);


protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};
