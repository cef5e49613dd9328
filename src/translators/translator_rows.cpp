#include "translators/translator_rows.h"

#include "ui/user_perceived_characters.h"

QString translatorAlphabet()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

QList<QStringList> translatorRows(const QString &showing)
{
    const QStringList characters = userPerceivedCharacters(showing.isEmpty() ? translatorAlphabet() : showing);
    QList<QStringList> rows;
    for (qsizetype start = 0; start < characters.size(); start += translatorRowLength)
        rows += characters.mid(start, translatorRowLength);
    return rows;
}
