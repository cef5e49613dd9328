#include "translators/translator_grid.h"

#include "translators/translator_rows.h"
#include "ui/decorations.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int cellPadding = 10;
constexpr int lineSpacing = 10;
constexpr int minimumCellWidth = 48;
constexpr int gap = Theme::Metrics::spacing;

} // namespace

TranslatorGrid::TranslatorGrid(const QFont &scriptFont, QWidget *parent)
    : QWidget(parent), m_plainFont(Theme::Fonts::title()), m_scriptFont(scriptFont),
      m_plainHeight(QFontMetrics(m_plainFont).height()), m_scriptHeight(QFontMetrics(m_scriptFont).height())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int TranslatorGrid::setRows(const QList<QStringList> &rows)
{
    const qsizetype common = std::min(rows.size(), m_rows.size());
    int changed = 0;
    for (qsizetype row = 0; row < common; ++row) {
        if (rows.at(row) != m_rows.at(row)) {
            update(rowRect(int(row)));
            ++changed;
        }
    }
    const qsizetype before = m_rows.size();
    m_rows = rows;
    for (qsizetype row = common; row < std::max(before, rows.size()); ++row)
        update(rowRect(int(row)));
    changed += int(std::max(before, rows.size()) - common);
    if (before != rows.size())
        updateGeometry();
    return changed;
}

int TranslatorGrid::rowHeight() const
{
    return 2 * cellPadding + m_plainHeight + lineSpacing + m_scriptHeight;
}

int TranslatorGrid::rowTop(int row) const
{
    return row * (rowHeight() + gap);
}

QRect TranslatorGrid::rowRect(int row) const
{
    return QRect(0, rowTop(row), width(), rowHeight());
}

QRect TranslatorGrid::cellRect(int row, int column) const
{
    const int count = int(m_rows.at(row).size());
    const int free = width() - (count - 1) * gap;
    const int left = column * gap + free * column / count;
    const int right = column * gap + free * (column + 1) / count;
    return QRect(left, rowTop(row), right - left, rowHeight());
}

QSize TranslatorGrid::sizeHint() const
{
    const int rows = int(m_rows.size());
    return QSize(translatorRowLength * (minimumCellWidth + gap) - gap, std::max(0, rows * (rowHeight() + gap) - gap));
}

QSize TranslatorGrid::minimumSizeHint() const
{
    return sizeHint();
}

void TranslatorGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int pitch = rowHeight() + gap;
    const int first = std::max(0, event->rect().top() / pitch);
    const int last = std::min(int(m_rows.size()) - 1, event->rect().bottom() / pitch);
    for (int row = first; row <= last; ++row) {
        const QStringList &characters = m_rows.at(row);
        for (int column = 0; column < characters.size(); ++column)
            paintCell(painter, cellRect(row, column), characters.at(column));
    }
}

void TranslatorGrid::paintCell(QPainter &painter, const QRect &cell, const QString &character) const
{
    painter.fillRect(cell, Theme::withOpacity(Theme::black, Theme::Opacity::shade));
    const QRect inner = cell.marginsRemoved(QMargins(cellPadding, cellPadding, cellPadding, cellPadding));
    painter.setPen(Theme::text);
    painter.setFont(m_plainFont);
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), m_plainHeight), Qt::AlignHCenter | Qt::AlignTop,
                     character);
    painter.setFont(m_scriptFont);
    painter.drawText(QRect(inner.left(), inner.top() + m_plainHeight + lineSpacing, inner.width(), m_scriptHeight),
                     Qt::AlignHCenter | Qt::AlignTop, character);
    Decorations::paintInnerShadow(painter, cell, Decorations::InnerShadow{Theme::Metrics::panelShadow});
}
