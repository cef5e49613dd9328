#pragma once

#include "ui/scroll_bar_arithmetic.h"

#include <QWidget>

// The scroller's own position bar: arrow caps, a dark track and a thumb that shows
// where the viewport lies. It only shows; scrolling is done with the wheel.
class ScrollPositionBar : public QWidget {
    Q_OBJECT
public:
    explicit ScrollPositionBar(QWidget *parent = nullptr);

    void setGeometryOfThumb(const ScrollBarGeometry &geometry);
    const ScrollBarGeometry &thumb() const { return m_thumb; }
    // The height the thumb travels in, for a bar of the given height.
    static double thumbAreaHeight(int barHeight);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScrollBarGeometry m_thumb;
};
