#include "settings/flow_layout.h"

#include <QWidget>

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget *parent)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    // On one line when there is room for it.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        width += item->sizeHint().width() + (width > 0 ? m_horizontalSpacing : 0);
        height = qMax(height, item->sizeHint().height());
    }
    return QSize(width, height).grownBy(contentsMargins());
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size.grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int top = area.top();
    qsizetype lineStart = 0;
    while (lineStart < m_items.size()) {
        // Take items while they fit; a line holds at least one, however wide.
        qsizetype lineEnd = lineStart;
        int lineWidth = 0;
        int lineHeight = 0;
        while (lineEnd < m_items.size()) {
            const QSize size = m_items.at(lineEnd)->sizeHint();
            const int widthWith = lineWidth + (lineEnd > lineStart ? m_horizontalSpacing : 0) + size.width();
            if (lineEnd > lineStart && widthWith > area.width())
                break;
            lineWidth = widthWith;
            lineHeight = qMax(lineHeight, size.height());
            ++lineEnd;
        }
        if (apply) {
            int left = area.left();
            for (qsizetype index = lineStart; index < lineEnd; ++index) {
                QLayoutItem *item = m_items.at(index);
                const QSize size = item->sizeHint().boundedTo(QSize(area.width(), lineHeight));
                item->setGeometry(QRect(QPoint(left, top + (lineHeight - size.height()) / 2), size));
                left += size.width() + m_horizontalSpacing;
            }
        }
        top += lineHeight + m_verticalSpacing;
        lineStart = lineEnd;
    }
    const int contentHeight = m_items.isEmpty() ? 0 : top - m_verticalSpacing - area.top();
    return contentHeight + contentsMargins().top() + contentsMargins().bottom();
}
