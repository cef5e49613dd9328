#pragma once

#include "translators/script_fonts.h"

#include <QWidget>

class GW2TextField;
class TranslatorGrid;

// A translator into one script: the "Custom text" field over rows of nine cells, each
// the typed character above its script glyph; the alphabet chart while nothing is typed.
// The text lives only as long as the view.
class ScriptTranslatorView : public QWidget {
    Q_OBJECT
public:
    explicit ScriptTranslatorView(const ScriptFont &script, QWidget *parent = nullptr);

    const ScriptFont &script() const { return m_script; }
    GW2TextField *field() const { return m_field; }
    TranslatorGrid *grid() const { return m_grid; }
    // The characters shown, row by row.
    const QList<QStringList> &rows() const;

private:
    void showRows();

    ScriptFont m_script;
    GW2TextField *m_field;
    TranslatorGrid *m_grid;
};
