#pragma once

#include <QAbstractButton>

class QPainter;

// The game look of a check box: a dark box with accent edges, and when on the "check"
// picture drawn over it, larger than the box.
struct GW2ToggleStyle {
    // The room the box and its overhanging check take, kept the same in both states
    // so that switching does not move the label.
    static QSize indicatorSize();
    static void paintIndicator(QPainter &painter, const QRect &indicator, bool on);
};

// A toggle in GW2ToggleStyle: the box followed by its label; a click anywhere on it flips it.
class GW2Toggle : public QAbstractButton {
    Q_OBJECT
public:
    explicit GW2Toggle(const QString &label = {}, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
