#include "web_page_driver.h"

#include "web/web_helper_client.h"
#include "web/web_view_store.h"

#include <QTest>

#include <memory>
#include <optional>

namespace {
constexpr int engineTimeoutMs = 20000;
}

void useBuiltWebHelper()
{
    WebHelperClient::setHelperPath(QStringLiteral(KETTLEWICK_WEB_HELPER));
}

bool waitForLoad(WebViewStore &store, const std::function<void()> &start)
{
    // Shared with the connection, which may report after a timed-out wait has returned.
    const auto seen = std::make_shared<std::pair<bool, bool>>(false, false); // started, ended
    const QMetaObject::Connection following = QObject::connect(&store, &WebViewStore::changed, [seen, &store] {
        if (store.navigationState().loading)
            seen->first = true;
        else if (seen->first)
            seen->second = true;
    });
    start();
    const bool ended = QTest::qWaitFor([&seen] { return seen->second; }, engineTimeoutMs);
    QObject::disconnect(following);
    return ended;
}

bool loadAndWait(WebViewStore &store, const QString &url)
{
    return waitForLoad(store, [&] { store.loadUrl(url); });
}

QVariant evaluate(WebViewStore &store, const QString &expression)
{
    const auto answer = std::make_shared<std::optional<QVariant>>();
    store.runJavaScript(expression, [answer](const QVariant &value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeoutMs))
        return {};
    return answer->value();
}

QImage grabPage(WebViewStore &store)
{
    const auto answer = std::make_shared<std::optional<QImage>>();
    store.grab([answer](const QImage &picture) { *answer = picture; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeoutMs))
        return {};
    return answer->value();
}
