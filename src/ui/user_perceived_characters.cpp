#include "ui/user_perceived_characters.h"

#include <QTextBoundaryFinder>

namespace {

bool startsWithRegionalIndicator(const QString &cluster)
{
    if (cluster.size() < 2 || !cluster[0].isHighSurrogate())
        return false;
    const char32_t first = QChar::surrogateToUcs4(cluster[0], cluster[1]);
    return first >= 0x1F1E6 && first <= 0x1F1FF;
}

} // namespace

QStringList userPerceivedCharacters(const QString &text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    bool lastIsLoneRegionalIndicator = false;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        start = end;
        // Qt's finder cuts a flag into its two regional indicators; Unicode pairs them from the left.
        if (lastIsLoneRegionalIndicator && startsWithRegionalIndicator(cluster)) {
            characters.last() += cluster;
            lastIsLoneRegionalIndicator = false;
            continue;
        }
        characters += cluster;
        lastIsLoneRegionalIndicator = startsWithRegionalIndicator(cluster) && cluster.size() == 2;
    }
    return characters;
}
