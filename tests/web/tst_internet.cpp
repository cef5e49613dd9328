#include "web/internet.h"
#include "web/page_load_bar.h"
#include "web/web_view_store.h"
#include "ui/theme.h"

#include "support/loopback_http_server.h"
#include "web_page_driver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

CannedResponse htmlPage(const QByteArray &title, int delayMs = 0)
{
    return {200, "<html><head><title>" + title + "</title></head><body>" + title + "</body></html>",
            "text/html; charset=utf-8", false, delayMs};
}

// The pages asked for, without the icon the engine asks for on its own.
QList<QByteArray> pageTargets(const LoopbackHttpServer &server)
{
    QList<QByteArray> targets = server.targets();
    targets.removeAll("/favicon.ico");
    return targets;
}

QAbstractButton *buttonWithToolTip(QWidget &view, const QString &toolTip)
{
    const QList<QAbstractButton *> buttons = view.findChildren<QAbstractButton *>();
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(),
                                    [&toolTip](const QAbstractButton *button) { return button->toolTip() == toolTip; });
    return found == buttons.cend() ? nullptr : *found;
}

// The user's way: type the words, press the button.
void search(Internet &browser, const QString &words, const QString &buttonToolTip)
{
    QLineEdit *field = browser.findChild<QLineEdit *>();
    field->clear();
    QTest::keyClicks(field, words);
    QTest::mouseClick(buttonWithToolTip(browser, buttonToolTip), Qt::LeftButton);
}

} // namespace

class InternetTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { useBuiltWebHelper(); }

private slots:
    void initTestCase()
    {
        m_server.serve("/index.php", htmlPage("Wiki search"));
        m_server.serve("/results", htmlPage("Video search"));
        m_server.serve("/search", htmlPage("Web search"));
        m_server.serve("/slow", htmlPage("Slow", 1500));
    }

    void init()
    {
        m_server.clearRequests();
        m_store = std::make_unique<WebViewStore>();
        m_browser = std::make_unique<Internet>(*m_store, SearchBaseUrls{m_server.baseUrl(), m_server.baseUrl(),
                                                                        m_server.baseUrl()});
        m_browser->resize(640, 400);
        m_browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
    }

    void cleanup()
    {
        m_browser.reset();
        m_store.reset();
    }

    void toolbarOffersTheThreeSearches_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("back") << "Navigate back";
        QTest::newRow("forward") << "Navigate forward";
        QTest::newRow("wiki") << "Search on GW2 wiki";
        QTest::newRow("video") << "Search on YouTube";
        QTest::newRow("web") << "Search with Google";
    }

    void toolbarOffersTheThreeSearches()
    {
        QFETCH(QString, toolTip);
        const QAbstractButton *button = buttonWithToolTip(*m_browser, toolTip);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        QCOMPARE(m_browser->findChild<QLineEdit *>()->placeholderText(), QString("Search..."));
    }

    void searchLoadsTheSitesQuery_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("title");
        QTest::newRow("wiki") << "black lion" << "Search on GW2 wiki" << "/index.php?search=black+lion"
                              << "Wiki search";
        QTest::newRow("video") << "black lion" << "Search on YouTube" << "/results?search_query=gw2+black+lion"
                               << "Video search";
        QTest::newRow("web") << "black lion" << "Search with Google" << "/search?q=gw2+black+lion" << "Web search";
        QTest::newRow("empty web search") << "" << "Search with Google" << "/search?q=gw2+" << "Web search";
        QTest::newRow("two spaces") << "black  lion" << "Search on GW2 wiki" << "/index.php?search=black++lion"
                                    << "Wiki search";
        QTest::newRow("typed plus kept") << "tier+3 armor" << "Search on GW2 wiki"
                                         << "/index.php?search=tier+3+armor" << "Wiki search";
    }

    void searchLoadsTheSitesQuery()
    {
        QFETCH(QString, words);
        QFETCH(QString, toolTip);
        QFETCH(QString, target);
        QFETCH(QString, title);
        QVERIFY(waitForLoad(*m_store, [&] { search(*m_browser, words, toolTip); }));

        QCOMPARE(pageTargets(m_server), QList<QByteArray>{target.toUtf8()});
        QCOMPARE(m_store->navigationState().url, m_server.url(target));
        QCOMPARE(m_store->navigationState().title, title);
        QCOMPARE(m_browser->findChild<QLineEdit *>()->text(), words);
        // Every search restyles the page it opens.
        QCOMPARE(evaluate(*m_store, "document.querySelectorAll('head > style').length").toInt(), 1);
    }

    void configuredSitesAddTheirSearchPathOnce_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::newRow("wiki") << 0 << "/index.php" << "search=black+lion";
        QTest::newRow("video") << 1 << "/results" << "search_query=gw2+black+lion";
        QTest::newRow("web") << 2 << "/search" << "q=gw2+black+lion";
    }

    void configuredSitesAddTheirSearchPathOnce()
    {
        QFETCH(int, site);
        QFETCH(QString, path);
        QFETCH(QString, query);
        const SearchBaseUrls configured = SearchBaseUrls::configured();
        const QList<SearchSite> sites{SearchSites::wiki(configured.wiki), SearchSites::video(configured.video),
                                      SearchSites::web(configured.web)};
        const QUrl url(sites.at(site).urlFor(SearchQuery::typed("black lion")));
        QVERIFY2(url.scheme().startsWith("http"), qPrintable(url.toString()));
        QCOMPARE(url.path(), path);
        QCOMPARE(url.query(), query);
    }

    void nothingLoadsBeforeTheFirstSearch()
    {
        QTest::keyClicks(m_browser->findChild<QLineEdit *>(), "black lion");
        QTest::keyClick(m_browser->findChild<QLineEdit *>(), Qt::Key_Return);
        QTest::mouseClick(buttonWithToolTip(*m_browser, "Navigate back"), Qt::LeftButton);
        QTest::mouseClick(buttonWithToolTip(*m_browser, "Navigate forward"), Qt::LeftButton);
        QTest::qWait(500); // room for a load to start

        QVERIFY(pageTargets(m_server).isEmpty());
        QCOMPARE(m_store->navigationState(), WebNavigationState());
    }

    void backAndForwardWalkTheHistory()
    {
        QVERIFY(waitForLoad(*m_store, [&] { search(*m_browser, "black lion", "Search on GW2 wiki"); }));
        QVERIFY(waitForLoad(*m_store, [&] { search(*m_browser, "black lion", "Search on YouTube"); }));

        QVERIFY(waitForLoad(*m_store, [&] {
            QTest::mouseClick(buttonWithToolTip(*m_browser, "Navigate back"), Qt::LeftButton);
        }));
        QTRY_COMPARE(m_store->navigationState().title, QString("Wiki search"));
        QVERIFY(waitForLoad(*m_store, [&] {
            QTest::mouseClick(buttonWithToolTip(*m_browser, "Navigate forward"), Qt::LeftButton);
        }));
        QTRY_COMPARE(m_store->navigationState().title, QString("Video search"));
    }

    void pageOutlivesTheTab()
    {
        QVERIFY(waitForLoad(*m_store, [&] { search(*m_browser, "black lion", "Search on GW2 wiki"); }));
        m_browser = std::make_unique<Internet>(*m_store, SearchBaseUrls{m_server.baseUrl(), m_server.baseUrl(),
                                                                        m_server.baseUrl()});
        m_browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));

        QTRY_VERIFY(m_store->viewWidget() && m_store->viewWidget()->isVisible());
        QCOMPARE(evaluate(*m_store, "document.title").toString(), QString("Wiki search"));
        QCOMPARE(m_browser->findChild<QLineEdit *>()->text(), QString()); // a new tab starts with no words
        QCOMPARE(pageTargets(m_server).size(), 1);
    }

    void loadBarFollowsTheLoad()
    {
        const auto barShowsAccent = [this] {
            auto *bar = m_browser->findChild<PageLoadBar *>();
            return bar->isVisible() && bar->grab().toImage().pixel(0, 0) == Theme::accent.rgba();
        };
        QVERIFY(!barShowsAccent());
        QVERIFY(waitForLoad(*m_store, [&] {
            m_store->loadUrl(m_server.url("/slow").toString());
            QTRY_VERIFY(m_store->navigationState().loading);
            QVERIFY(barShowsAccent());
        }));
        QTRY_VERIFY(!m_store->navigationState().loading);
        QVERIFY(!barShowsAccent());
    }

private:
    LoopbackHttpServer m_server;
    std::unique_ptr<WebViewStore> m_store;
    std::unique_ptr<Internet> m_browser;
};

QTEST_MAIN(InternetTest)
#include "tst_internet.moc"
