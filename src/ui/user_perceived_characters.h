#pragma once

#include <QString>
#include <QStringList>

// The text split into user-perceived characters (grapheme clusters): an accented letter,
// a combined emoji or a flag is one element, however many code points it takes.
QStringList userPerceivedCharacters(const QString &text);
