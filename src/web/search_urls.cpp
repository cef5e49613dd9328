#include "web/search_urls.h"

#include "build_config.h"

#include <QUrl>

SearchBaseUrls SearchBaseUrls::configured()
{
    return {QString::fromUtf8(BuildConfig::wikiBaseUrl), QString::fromUtf8(BuildConfig::videoSearchBaseUrl),
            QString::fromUtf8(BuildConfig::webSearchBaseUrl)};
}

namespace SearchSites {

SearchSite wiki(const QString &wikiBaseUrl)
{
    return {wikiBaseUrl, QStringLiteral("/index.php?search=")};
}

SearchSite video(const QString &videoSearchBaseUrl)
{
    return {videoSearchBaseUrl, QStringLiteral("/results?search_query=gw2+")};
}

SearchSite web(const QString &webSearchBaseUrl)
{
    return {webSearchBaseUrl, QStringLiteral("/search?q=gw2+")};
}

} // namespace SearchSites

namespace SearchQuery {

QString typed(const QString &words)
{
    QString query = words;
    return query.replace(QLatin1Char(' '), QLatin1Char('+'));
}

QString encoded(const QString &words)
{
    // Everything but the unreserved characters, so "&", "=", "+" and "#" in a name stay
    // part of the searched words instead of ending them.
    return QString::fromLatin1(QUrl::toPercentEncoding(words));
}

} // namespace SearchQuery
