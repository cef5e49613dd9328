#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The cells of a translator: the typed text, or the reference chart while nothing is
// typed, cut into rows of nine user-perceived characters.

inline constexpr int translatorRowLength = 9;

// The chart a translator shows while its field is empty.
QString translatorAlphabet();

// The rows of cells for the typed text: rows of nine, the last holding the rest.
// Characters stay as typed (no case change, no filtering).
QList<QStringList> translatorRows(const QString &showing);
