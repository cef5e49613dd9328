#include "support/sample_text.h"

QString sampleText(int length)
{
    const QString words = QStringLiteral("Lions Arch and Divinitys Reach 1325 ");
    QString text;
    while (text.size() < length)
        text += words;
    return text.left(length);
}
