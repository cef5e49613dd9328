#pragma once

#include "ui/hoverable.h"

#include <QAbstractButton>
#include <QWidget>

// The header of a fold-out section: its title on a dark band with a black frame, an
// accent veil under the pointer and an arrow pointing right (folded) or down (open).
class CollapseHeader : public Hoverable<QAbstractButton> {
    Q_OBJECT
public:
    explicit CollapseHeader(const QString &title, QWidget *parent = nullptr);

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_expanded = false;
};

// A fold-out section: the header and, while expanded, the content below it.
class Collapse : public QWidget {
    Q_OBJECT
public:
    Collapse(const QString &title, QWidget *content, QWidget *parent = nullptr);

    bool isExpanded() const { return m_header->isExpanded(); }
    void setExpanded(bool expanded);
    CollapseHeader *header() const { return m_header; }
    QWidget *content() const { return m_content; }

signals:
    void expandedChanged(bool expanded);

private:
    CollapseHeader *m_header;
    QWidget *m_content;
    QWidget *m_contentFrame;
};
