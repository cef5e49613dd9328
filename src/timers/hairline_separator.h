#pragma once

#include <QWidget>

class QPainter;

// A hairline one point thick, dark in the middle of its thickness and fading to nothing
// at both sides; it stretches along its container.
class HairlineSeparator : public QWidget {
    Q_OBJECT
public:
    explicit HairlineSeparator(Qt::Orientation orientation, QWidget *parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }
    // The same line painted into `rect` by a widget that lays it over its own edge.
    static void paint(QPainter &painter, const QRect &rect, Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
};

// A line across the width of its container, and one along its height.
HairlineSeparator *horizontalSeparator(QWidget *parent = nullptr);
HairlineSeparator *verticalSeparator(QWidget *parent = nullptr);
