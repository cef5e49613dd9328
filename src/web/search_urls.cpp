#include "web/search_urls.h"

#include "build_config.h"

#include <QUrl>

namespace {

// The build's video and web search addresses carry the search path and query start; the
// sites below add their own, so only the scheme and host are kept of them.
QString siteOf(const char *configured)
{
    return QUrl(QString::fromUtf8(configured)).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::StripTrailingSlash);
}

} // namespace

SearchBaseUrls SearchBaseUrls::configured()
{
    return {QString::fromUtf8(BuildConfig::wikiBaseUrl), siteOf(BuildConfig::videoSearchBaseUrl),
            siteOf(BuildConfig::webSearchBaseUrl)};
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
