#pragma once

#include "ui/scroll_bar_arithmetic.h"

#include <QWidget>

class QScrollArea;
class Run;
class ScrollPositionBar;

// A scroll area without the platform's scroll bars, with the game-styled position bar
// beside it while the content is taller than the viewport.
class VerticalScroller : public QWidget {
    Q_OBJECT
public:
    explicit VerticalScroller(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    ScrollPositionBar *positionBar() const { return m_positionBar; }
    ScrollMeasurement measurement() const;

private:
    void updatePositionBar();

    QWidget *m_content;
    QScrollArea *m_scrollArea;
    ScrollPositionBar *m_positionBar;
    Run *m_measure;
};
