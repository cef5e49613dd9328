#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// One of the game's scripts as a translator tab shows it.
struct ScriptFont {
    QString tabTitle;
    QString family;
    int size; // in the interface's points, which are pixels here

    // The font of the script line of a translator cell.
    QFont font() const;
};

// The three scripts, in the order of the translator's tabs.
const QList<ScriptFont> &translatorScripts();

// Adds the embedded fonts (:/fonts/*.ttf: the scripts and the interface's key symbols) to
// the application's fonts, so the translators and the theme find them by family name. Call once at start, after the application
// object exists. Returns the families it added; a font that does not load is named
// on standard output and its script falls back to the default font.
QStringList registerScriptFonts();
