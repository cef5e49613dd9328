#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

// The cells of a translator, painted rather than built from widgets: a pasted page of
// text is thousands of cells, and a key press repaints only the rows whose text changed
// (and, inside a scroll area, only the part of them on screen). Each cell is a shaded box
// of the plain character above the same character in the script's font; the cells of a
// row share its width equally.
class TranslatorGrid : public QWidget {
    Q_OBJECT
public:
    explicit TranslatorGrid(const QFont &scriptFont, QWidget *parent = nullptr);

    // Shows these rows; returns how many rows differ from those shown before.
    int setRows(const QList<QStringList> &rows);
    const QList<QStringList> &rows() const { return m_rows; }
    QFont plainFont() const { return m_plainFont; }
    QFont scriptFont() const { return m_scriptFont; }
    // Where the cell of `column` in `row` is painted.
    QRect cellRect(int row, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int rowHeight() const;
    int rowTop(int row) const;
    QRect rowRect(int row) const;
    void paintCell(QPainter &painter, const QRect &cell, const QString &character) const;

    QFont m_plainFont;
    QFont m_scriptFont;
    int m_plainHeight;
    int m_scriptHeight;
    QList<QStringList> m_rows;
};
