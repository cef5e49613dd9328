#include "web/web_view_store.h"

#include "support/loopback_http_server.h"
#include "web_page_driver.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

CannedResponse htmlPage(const QByteArray &html, int delayMs = 0)
{
    return {200, html, "text/html; charset=utf-8", false, delayMs};
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each script the store injected leaves one style element in the page's head.
int styleScriptCount(WebViewStore &store)
{
    return evaluate(store, "document.querySelectorAll('head > style').length").toInt();
}

} // namespace

class WebViewStoreTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { useBuiltWebHelper(); }

private slots:
    void initTestCase()
    {
        m_server.serve("/first", htmlPage("<html><head><title>First</title></head><body>one</body></html>"));
        m_server.serve("/second", htmlPage("<html><head><title>Second</title></head><body>two</body></html>"));
        m_server.serve("/framed", htmlPage("<html><head><title>Framed</title></head>"
                                           "<body><iframe src=\"/first\"></iframe></body></html>"));
        m_server.serve("/slow", htmlPage("<html><head><title>Slow</title></head><body></body></html>", 800));
        m_server.serve("/wiki", htmlPage(fileContents(QFINDTESTDATA("wiki_page.html"))));
    }

    void createsItsViewOnFirstUse()
    {
        WebViewStore store;
        store.loadUrl("not a url");
        store.back();
        QVERIFY(!store.hasPage());
        QCOMPARE(store.navigationState(), WebNavigationState());

        QVERIFY(loadAndWait(store, m_server.url("/first").toString()));
        QVERIFY(store.hasPage());
        QTRY_VERIFY(store.viewWidget());
    }

    void eachLoadAddsOneMoreIdenticalStyle()
    {
        WebViewStore store;
        QVERIFY(loadAndWait(store, m_server.url("/first").toString()));
        QCOMPARE(styleScriptCount(store), 1);
        QVERIFY(loadAndWait(store, m_server.url("/second").toString()));
        QCOMPARE(styleScriptCount(store), 2);

        const QByteArray styleSheet = fileContents(WebViewStore::wikiStyleSheet);
        QVERIFY(!styleSheet.isEmpty());
        const QVariantList styles
            = evaluate(store, "Array.from(document.querySelectorAll('head > style'), s => s.textContent)").toList();
        QCOMPARE(styles.size(), 2);
        QCOMPARE(styles.at(0).toString(), QString::fromUtf8(styleSheet));
        QCOMPARE(styles.at(1).toString(), QString::fromUtf8(styleSheet));
    }

    void styleReachesSubFrames()
    {
        WebViewStore store;
        QVERIFY(loadAndWait(store, m_server.url("/framed").toString()));
        QCOMPARE(evaluate(store, "document.querySelector('iframe').contentDocument"
                                 ".querySelectorAll('head > style').length")
                     .toInt(),
                 1);
    }

    void wikiPageTakesTheOverlayLook_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("expected");
        QTest::newRow("header hidden") << "#mw-head" << "display" << "none";
        QTest::newRow("side panel hidden") << "#mw-panel" << "display" << "none";
        QTest::newRow("footer hidden") << "#footer" << "display" << "none";
        QTest::newRow("page transparent") << "body" << "background-color" << "rgba(0, 0, 0, 0)";
        QTest::newRow("content transparent") << "#content" << "background-color" << "rgba(0, 0, 0, 0)";
        QTest::newRow("content full width") << "#content" << "margin-left" << "0px";
        QTest::newRow("light text") << "#bodyContent p" << "color" << "rgb(236, 232, 222)";
        QTest::newRow("gold links") << "#bodyContent a" << "color" << "rgb(227, 166, 74)";
        QTest::newRow("table heading") << ".wikitable th" << "color" << "rgb(227, 166, 74)";
    }

    void wikiPageTakesTheOverlayLook()
    {
        QFETCH(QString, selector);
        QFETCH(QString, property);
        QFETCH(QString, expected);
        WebViewStore store;
        QVERIFY(loadAndWait(store, m_server.url("/wiki").toString()));
        const QString expression = QString("getComputedStyle(document.querySelector('%1')).getPropertyValue('%2')")
                                       .arg(selector, property);
        QCOMPARE(evaluate(store, expression).toString(), expected);
    }

    void withoutTheStyleSheetPagesLoadUnstyled()
    {
        WebViewStore store("/nonexistent/wiki.css");
        QVERIFY(loadAndWait(store, m_server.url("/first").toString()));
        QCOMPARE(store.navigationState().title, QString("First"));
        QCOMPARE(evaluate(store, "document.querySelectorAll('style').length").toInt(), 0);
    }

    void titleChangeAnnouncesOnce()
    {
        WebViewStore store;
        QVERIFY(loadAndWait(store, m_server.url("/first").toString()));
        QSignalSpy changed(&store, &WebViewStore::changed);
        evaluate(store, "document.title = 'Renamed'");
        QTRY_COMPARE(store.navigationState().title, QString("Renamed"));
        QTest::qWait(300); // room for a late second announcement
        QCOMPARE(changed.count(), 1);
    }

    void navigationIsAnnouncedChangeByChange()
    {
        QList<WebNavigationState> announced;
        WebViewStore store;
        connect(&store, &WebViewStore::changed, this, [&] { announced.append(store.navigationState()); });
        QVERIFY(loadAndWait(store, m_server.url("/first").toString()));
        QVERIFY(loadAndWait(store, m_server.url("/second").toString()));

        QVERIFY(std::any_of(announced.cbegin(), announced.cend(), [](const auto &state) { return state.loading; }));
        for (qsizetype index = 1; index < announced.size(); ++index)
            QVERIFY2(announced.at(index) != announced.at(index - 1), qPrintable(QString::number(index)));
        QTRY_VERIFY(store.navigationState().canGoBack);
        const WebNavigationState &state = store.navigationState();
        QCOMPARE(state.title, QString("Second"));
        QCOMPARE(state.url, m_server.url("/second"));
        QVERIFY(!state.loading);
        QCOMPARE(state.progress, 100);
        QVERIFY(!state.secure);
        QVERIFY(!state.canGoForward);

        store.back();
        QTRY_VERIFY(store.navigationState().canGoForward);
        QTRY_COMPARE(store.navigationState().title, QString("First"));
    }

    void notAUrlChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "black lion";
        QTest::newRow("host with a space") << "http://black lion/";
        QTest::newRow("port out of range") << "http://127.0.0.1:99999/";
        QTest::newRow("unclosed address") << "http://[::1/";
    }

    void notAUrlChangesNothing()
    {
        QFETCH(QString, text);
        WebViewStore store;
        // The load under way when the text arrives carries on to its end.
        QVERIFY(waitForLoad(store, [&] {
            store.loadUrl(m_server.url("/slow").toString());
            store.loadUrl(text);
        }));
        QCOMPARE(store.navigationState().url, m_server.url("/slow"));
        QCOMPARE(store.navigationState().title, QString("Slow"));
        QCOMPARE(styleScriptCount(store), 1);
    }

private:
    LoopbackHttpServer m_server;
};

QTEST_MAIN(WebViewStoreTest)
#include "tst_web_view_store.moc"
