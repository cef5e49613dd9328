#pragma once

#include "ui/hoverable.h"

#include <QWidget>

// One row of an open GW2Picker: its content at the leading edge, an accent veil while
// the pointer is over it; a click on the row chooses it.
class GW2PickerOption : public Hoverable<QWidget> {
    Q_OBJECT
public:
    explicit GW2PickerOption(QWidget *content, QWidget *parent = nullptr);

signals:
    void chosen();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
