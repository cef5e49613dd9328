#pragma once

#include <QAbstractButton>

// One cell of a hotkey row: its text on a faint white veil, the whole cell clickable. A
// cell without a combination shows a dash in the disabled text colour, so it never looks
// like the label beside it.
class HotkeyCell : public QAbstractButton {
    Q_OBJECT
public:
    HotkeyCell(Qt::Alignment alignment, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_alignment;
};
