#pragma once

#include <QWidget>

// One row of an open GW2Picker: its content at the leading edge, an accent veil while
// the pointer is over it; a click on the row chooses it.
class GW2PickerOption : public QWidget {
    Q_OBJECT
public:
    explicit GW2PickerOption(QWidget *content, QWidget *parent = nullptr);

    bool isHovered() const { return m_hover; }

signals:
    void chosen();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_hover = false;
};
