#pragma once

#include "ui/decorations.h"

#include <QWidget>

// The shaded container: its content on a dark veil, with inner shadows along all four
// edges drawn over the content.
class ShadowInset : public QWidget {
    Q_OBJECT
public:
    explicit ShadowInset(QWidget *content, qreal shadowWidth = Theme::Metrics::panelShadow,
                         QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    qreal shadowWidth() const { return m_shadowWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_content;
    qreal m_shadowWidth;
};

// Inner shadows laid over a widget's children; it follows the widget's size and lets
// the pointer through.
class InnerShadowOverlay : public QWidget {
    Q_OBJECT
public:
    InnerShadowOverlay(const Decorations::InnerShadow &shadow, QWidget *host);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Decorations::InnerShadow m_shadow;
};
