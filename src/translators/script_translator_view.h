#pragma once

#include "translators/script_fonts.h"

#include <QWidget>

class GW2TextField;
class QVBoxLayout;

// A translator into one script: the "Custom text" field over rows of nine cells, each
// the typed character above its script glyph; the alphabet chart while nothing is typed.
// The text lives only as long as the view.
class ScriptTranslatorView : public QWidget {
    Q_OBJECT
public:
    explicit ScriptTranslatorView(const ScriptFont &script, QWidget *parent = nullptr);

    const ScriptFont &script() const { return m_script; }
    GW2TextField *field() const { return m_field; }
    // The row widgets, top to bottom; each holds its TranslatorCells in order.
    QList<QWidget *> rows() const;

private:
    void showRows();

    ScriptFont m_script;
    GW2TextField *m_field;
    QWidget *m_rows;
    QVBoxLayout *m_rowsLayout;
};
