#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class WebViewStore;

// Drives a store's page from a test, waiting for the engine as a user would.

// Runs start and waits for the page load it begins; false when that load failed or timed out.
bool waitForLoad(WebViewStore &store, const std::function<void()> &start);
bool loadAndWait(WebViewStore &store, const QString &url);
// The value of a JavaScript expression in the page's main frame (invalid on time-out).
QVariant evaluate(WebViewStore &store, const QString &expression);
