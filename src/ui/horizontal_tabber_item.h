#pragma once

#include "ui/hoverable.h"

#include <QAbstractButton>

// The face of one horizontal tab. Outside title mode an open tab stands out as a dark
// card between light side lines; in title mode the faces share the row as headings
// and the chosen one glows with the accent colour from below over an accent line. A tab
// under the pointer takes a faint accent veil.
class HorizontalTabberItem : public Hoverable<QAbstractButton> {
    Q_OBJECT
public:
    HorizontalTabberItem(QWidget *title, bool titleMode, QWidget *parent = nullptr);


protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintNormal(QPainter &painter, const QRect &face);
    void paintTitle(QPainter &painter, const QRect &face);

    bool m_titleMode;
};
