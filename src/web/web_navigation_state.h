#pragma once

#include <QString>
#include <QUrl>

// What a web view shows of its navigation: the values its owner announces changes of.
struct WebNavigationState {
    QString title;
    QUrl url;
    bool loading = false;
    int progress = 0; // percent of the current load
    bool secure = false; // the page came over an authenticated, encrypted connection
    bool canGoBack = false;
    bool canGoForward = false;

    bool operator==(const WebNavigationState &) const = default;
};
