#pragma once

#include <QAbstractButton>

// The face of one vertical tab: its title, a flexible space and a chevron. Even rows lie
// on a dark band and odd rows on nothing, so the column alternates; the chosen or
// hovered row shows the yellow gradient.
class VerticalTabberItem : public QAbstractButton {
    Q_OBJECT
public:
    VerticalTabberItem(QWidget *title, int index, QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_index;
    bool m_hovered = false;
};
