#pragma once

#include <QString>

// Where a search goes: the site's scheme and host, then the path and the query up to the
// searched words.
struct SearchSite {
    QString baseUrl;
    QString queryStart;

    // The address of a search for `query`, taken as it is.
    QString urlFor(const QString &query) const { return baseUrl + queryStart + query; }
};

// The three sites the browser tab searches, from their base URLs.
struct SearchBaseUrls {
    QString wiki;
    QString video;
    QString web;

    // The base URLs this build was configured with.
    static SearchBaseUrls configured();
};

namespace SearchSites {
SearchSite wiki(const QString &wikiBaseUrl);
// The video and web searches always look for the game, then for the words.
SearchSite video(const QString &videoSearchBaseUrl);
SearchSite web(const QString &webSearchBaseUrl);
} // namespace SearchSites

namespace SearchQuery {
// Words typed into the browser's search field: every space becomes "+" and nothing else
// changes, so a "+" the user typed stays a "+".
QString typed(const QString &words);
// Words percent-encoded as one query value, spaces as %20.
QString encoded(const QString &words);
} // namespace SearchQuery
