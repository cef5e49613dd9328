#pragma once

#include "app/bound_setting.h"

#include <QAbstractSlider>

// A slider over whole steps bound to a number setting: moving it writes the setting at
// once, and a change from elsewhere moves it. A stored value off the steps or outside the
// range is shown at the nearest step and left as stored until the slider is moved.
class DurationSlider : public QAbstractSlider {
    Q_OBJECT
public:
    DurationSlider(const BoundSetting<double> &setting, int minimum, int maximum, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void showStored();
    int valueAt(qreal x) const;
    qreal positionOf(int value) const;

    BoundSetting<double> m_setting;
};
