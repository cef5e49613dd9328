#include "web/game_updates_view.h"
#include "web/internet.h"
#include "web/web_view_store.h"

#include "support/loopback_http_server.h"
#include "web_page_driver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

class GameUpdatesTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { useBuiltWebHelper(); }

private slots:
    void initTestCase()
    {
        m_server.serve("/wiki/Game_updates",
                       {200,
                        "<html><head><title>Game updates</title></head><body>"
                        "<a id=\"release\" href=\"/wiki/Game_updates/2024-03-19\">March 19, 2024</a></body></html>",
                        "text/html"});
        m_server.serve("/wiki/Game_updates/2024-03-19",
                       {200, "<html><head><title>Release notes</title></head><body></body></html>", "text/html"});
        m_server.serve("/index.php", {200, "<html><head><title>Wiki search</title></head><body></body></html>",
                                      "text/html"});
    }

    void init() { m_server.clearRequests(); }

    void loadsTheUpdatesPageOnceWhenShown()
    {
        GameUpdatesView home(m_server.baseUrl());
        home.resize(400, 300);
        QVERIFY(!home.webViewStore().hasPage()); // no page for a tab not yet seen

        QVERIFY(waitForLoad(home.webViewStore(), [&] { home.show(); }));
        QCOMPARE(home.webViewStore().navigationState().title, QString("Game updates"));
        QCOMPARE(evaluate(home.webViewStore(), "document.querySelectorAll('head > style').length").toInt(), 1);

        home.hide();
        home.show();
        home.resize(500, 300);
        QTest::qWait(500); // room for a second load
        QList<QByteArray> pages = m_server.targets();
        pages.removeAll("/favicon.ico"); // the engine asks for the site's icon on its own
        QCOMPARE(pages, QList<QByteArray>{"/wiki/Game_updates"});
    }

    void linkFollowedHereLeavesTheBrowserAlone()
    {
        WebViewStore shared;
        Internet browser(shared, SearchBaseUrls{m_server.baseUrl(), m_server.baseUrl(), m_server.baseUrl()});
        browser.show();
        QTest::keyClicks(browser.findChild<QLineEdit *>(), "black lion");
        const QList<QAbstractButton *> buttons = browser.findChildren<QAbstractButton *>();
        QAbstractButton *wikiSearch = *std::find_if(buttons.cbegin(), buttons.cend(), [](QAbstractButton *button) {
            return button->toolTip() == "Search on GW2 wiki";
        });
        QVERIFY(waitForLoad(shared, [&] { QTest::mouseClick(wikiSearch, Qt::LeftButton); }));
        const WebNavigationState browsed = shared.navigationState();

        GameUpdatesView home(m_server.baseUrl());
        QVERIFY(waitForLoad(home.webViewStore(), [&] { home.show(); }));
        QVERIFY(waitForLoad(home.webViewStore(), [&] {
            evaluate(home.webViewStore(), "document.getElementById('release').click()");
        }));

        QCOMPARE(home.webViewStore().navigationState().title, QString("Release notes"));
        QTRY_VERIFY(home.webViewStore().navigationState().canGoBack);
        QCOMPARE(shared.navigationState(), browsed);
        QVERIFY(!browsed.canGoBack);
        QCOMPARE(evaluate(shared, "document.title").toString(), QString("Wiki search"));
    }

private:
    LoopbackHttpServer m_server;
};

QTEST_MAIN(GameUpdatesTest)
#include "tst_game_updates.moc"
