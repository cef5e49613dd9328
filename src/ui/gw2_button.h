#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

// The game look of a push button: black label on the accent colour inside thin inner
// shadows; white and faint while pressed, faded while disabled.
struct GW2ButtonStyle {
    static qreal opacity(bool pressed, bool enabled);
    static QColor background(bool pressed);
    static QColor foreground();
    static QSize sizeFor(const QSize &labelSize);
    // The face behind the label, painted at the opacity of the state.
    static void paintFace(QPainter &painter, const QRect &rect, bool pressed, bool enabled);
};

// A push button drawn in GW2ButtonStyle; its label is its text or its icon.
class GW2Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit GW2Button(const QString &text = {}, QWidget *parent = nullptr);
    // A button whose label is an asset of the catalogue at `size` points.
    static GW2Button *withImage(const QString &assetName, const QSize &size, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
};
