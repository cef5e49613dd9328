#include "web_page_driver.h"

#include "web/web_view_store.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {
constexpr int engineTimeoutMs = 20000;
}

bool waitForLoad(WebViewStore &store, const std::function<void()> &start)
{
    QSignalSpy finished(store.webView()->page(), &QWebEnginePage::loadFinished);
    start();
    return finished.wait(engineTimeoutMs) && finished.first().first().toBool();
}

bool loadAndWait(WebViewStore &store, const QString &url)
{
    return waitForLoad(store, [&] { store.loadUrl(url); });
}

QVariant evaluate(WebViewStore &store, const QString &expression)
{
    // Shared, because the answer may come after a timed-out wait has returned.
    const auto answer = std::make_shared<std::optional<QVariant>>();
    store.webView()->page()->runJavaScript(expression, [answer](const QVariant &value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeoutMs))
        return {};
    return answer->value();
}
