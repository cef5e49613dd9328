#include "web/web_view.h"
#include "web/web_view_store.h"

#include "support/loopback_http_server.h"
#include "web_page_driver.h"

#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

QColor centreOf(const QImage &picture)
{
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

} // namespace

class WebViewTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { useBuiltWebHelper(); }

private slots:
    void initTestCase()
    {
        m_server.serve("/page", {200, "<html><head><title>Page</title></head><body></body></html>", "text/html"});
        m_server.serve("/next", {200, "<html><head><title>Next</title></head><body></body></html>", "text/html"});
    }

    void windowShowsThroughThePage_data()
    {
        QTest::addColumn<QString>("styleSheetPath");
        QTest::newRow("the view alone") << "/nonexistent/wiki.css";
        QTest::newRow("with the wiki stylesheet") << WebViewStore::wikiStyleSheet;
    }

    void windowShowsThroughThePage()
    {
        QFETCH(QString, styleSheetPath);
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::red);
        window.setPalette(palette);
        WebViewStore store(styleSheetPath);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new WebView(store));
        window.resize(200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(loadAndWait(store, m_server.url("/page").toString()));
        QTRY_VERIFY(store.viewWidget() && store.viewWidget()->isVisible());
        // The page lies in the window's page area at its size, the window's own colour behind it.
        QCOMPARE(store.viewWidget()->geometry(), window.rect());
        QTRY_COMPARE_WITH_TIMEOUT(centreOf(grabPage(store)), QColor(Qt::red), 10000);
        QCOMPARE(grabPage(store).size(), QSize(200, 150));
    }

    void pageOutlivesItsWebView()
    {
        WebViewStore store;
        QVERIFY(loadAndWait(store, m_server.url("/page").toString()));
        QVERIFY(loadAndWait(store, m_server.url("/next").toString()));
        {
            WebView first(store);
            first.resize(200, 150);
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            QTRY_COMPARE(store.viewWidget()->parentWidget(), &first);
        }
        QVERIFY(store.viewWidget());
        QCOMPARE(store.navigationState().title, QString("Next"));
        QVERIFY(store.navigationState().canGoBack);

        WebView second(store);
        second.resize(200, 150);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(store.viewWidget()->parentWidget(), &second);
        QVERIFY(store.viewWidget()->isVisible());
        QCOMPARE(evaluate(store, "document.title").toString(), QString("Next"));
    }

    void newerWebViewKeepsTheView()
    {
        WebViewStore store;
        QVERIFY(loadAndWait(store, m_server.url("/page").toString()));
        QTRY_VERIFY(store.viewWidget());
        auto older = std::make_unique<WebView>(store);
        WebView newer(store);
        older.reset();
        QCOMPARE(store.viewWidget()->parentWidget(), &newer);
    }

private:
    LoopbackHttpServer m_server;
};

QTEST_MAIN(WebViewTest)
#include "tst_web_view.moc"
