#pragma once

#include "ui/shadow_inset.h"

class QLabel;

// One character of a translator: the plain character over the same character in the
// script's font, in a shaded box that shares its row's width equally with the others.
class TranslatorCell : public ShadowInset {
    Q_OBJECT
public:
    TranslatorCell(const QString &character, const QFont &scriptFont, QWidget *parent = nullptr);

    QString character() const { return m_character; }
    QLabel *plainLabel() const { return m_plain; }
    QLabel *scriptLabel() const { return m_script; }

private:
    TranslatorCell(const QString &character, QLabel *plain, QLabel *script, QWidget *parent);

    QString m_character;
    QLabel *m_plain;
    QLabel *m_script;
};
