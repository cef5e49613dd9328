#pragma once

#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>

class WebViewStore;

// Drives a store's page from a test, waiting for the web helper as a user would.

// Points the stores of the test at the helper of this build; call it from initMain().
void useBuiltWebHelper();
// Runs start and waits for the page load it begins to end; false when it did not in time.
bool waitForLoad(WebViewStore &store, const std::function<void()> &start);
bool loadAndWait(WebViewStore &store, const QString &url);
// The value of a JavaScript expression in the page's main frame (invalid on time-out).
QVariant evaluate(WebViewStore &store, const QString &expression);
// The page as the helper shows it (null on time-out).
QImage grabPage(WebViewStore &store);
