#pragma once

#include <QWidget>

// The painted pieces of the main window's frame.

// The title bar's backdrop: "title.bg", "title.bg.selected" under the pointer, fading out
// toward the trailing side.
class TitleBackground : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hovered = false;
};

// The black tab column with its thin light divider toward the page.
class TabColumn : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The page area on the stretched "content.bg".
class PageFrame : public QWidget {
    Q_OBJECT
public:
    explicit PageFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
