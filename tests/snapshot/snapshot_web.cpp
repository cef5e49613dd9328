// The web pages: the browser tab, the home tab and the bestiary, on pages served from
// loopback in the wiki's own markup, so the wiki stylesheet shows as it will.
#include "snapshot_registry.h"

#include "support/loopback_http_server.h"
#include "timers/bestiary.h"
#include "timers/bestiary_race_card.h"
#include "ui/assets.h"
#include "ui/vertical_tabber.h"
#include "web/game_updates_view.h"
#include "web/internet.h"
#include "web/web_page_driver.h"
#include "web/web_view.h"
#include "web/web_view_store.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr int pageTimeoutMs = 20000;
constexpr int paintMs = 600;
const QSize pageSize{760, 480};

QByteArray wikiPage(const QByteArray &title, const QByteArray &body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title
        + " - Guild Wars 2 Wiki (GW2W)</title></head><body>"
          "<div id=\"mw-page-base\"></div><div id=\"content\" class=\"mw-body\">"
          "<h1 id=\"firstHeading\" class=\"firstHeading\">"
        + title + "</h1><div id=\"bodyContent\" class=\"mw-body-content\">" + body
        + "</div></div><div id=\"mw-navigation\"><div id=\"mw-head\">Log in</div>"
          "<div id=\"mw-panel\">Main page</div></div><div id=\"footer\">Text is available under GFDL.</div>"
          "</body></html>";
}

const QByteArray gameUpdates = wikiPage(
    "Game updates",
    "<p>This page lists the <a href=\"/wiki/Release_notes\">release notes</a> of the game, newest first.</p>"
    "<h2>2024</h2><ul>"
    "<li><a href=\"/wiki/Game_updates/2024-03-19\">March 19, 2024</a>: Secrets of the Obscure, "
    "<a href=\"/wiki/Wizard%27s_Tower\">Wizard's Tower</a> strike and the Janthir preview.</li>"
    "<li><a href=\"/wiki/Game_updates/2024-02-27\">February 27, 2024</a>: balance update for all professions.</li>"
    "<li><a href=\"/wiki/Game_updates/2024-02-06\">February 6, 2024</a>: Lunar New Year returns to Divinity's Reach.</li>"
    "</ul><h2>2023</h2><table class=\"wikitable\"><tbody>"
    "<tr><th>Date</th><th>Update</th></tr>"
    "<tr><td>November 28, 2023</td><td>Secrets of the Obscure: Through the Veil</td></tr>"
    "<tr><td>November 7, 2023</td><td>Skyscale saddle adjustments and fractal rewards</td></tr>"
    "</tbody></table>");

QByteArray searchPage(const QByteArray &words)
{
    return wikiPage("Search results",
                    "<p>Results for <span class=\"searchmatch\">" + words
                        + "</span>:</p><ul>"
                          "<li><a href=\"/wiki/Black_Lion_Trading_Company\">Black Lion Trading Company</a>"
                          "<div class=\"mw-search-result-data\">8 KB (1,204 words)</div></li>"
                          "<li><a href=\"/wiki/Black_Lion_Chest\">Black Lion Chest</a>"
                          "<div class=\"mw-search-result-data\">5 KB (733 words)</div></li>"
                          "<li><a href=\"/wiki/Jungle_Wurm\">Jungle Wurm</a>: a world boss in Caledon Forest."
                          "<div class=\"mw-search-result-data\">3 KB (412 words)</div></li></ul>");
}

QByteArray pngOf(const QString &assetName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Assets::pixmap(assetName, {80, 80}, 2.0).toImage().save(&buffer, "PNG");
    return bytes;
}

// One server for the run, going with the application.
LoopbackHttpServer &server()
{
    static LoopbackHttpServer *served = [] {
        auto *pages = new LoopbackHttpServer(qApp);
        const auto html = [](const QByteArray &body) { return CannedResponse{200, body, "text/html; charset=utf-8"}; };
        pages->serve("/wiki/Game_updates", html(gameUpdates));
        pages->serve("/index.php?search=black+lion", html(searchPage("black lion")));
        pages->serve("/index.php?search=Jungle%20Wurm", html(searchPage("Jungle Wurm")));
        pages->serve("/icons/paw.png", {200, pngOf(QStringLiteral("bestiary.selected")), "image/png"});
        return pages;
    }();
    return *served;
}

// The page lives in the web helper, whose window this platform cannot embed: the picture
// the helper draws of it is laid where the window would be.
void waitForPage(WebViewStore &store, QWidget *subject)
{
    QTest::qWaitFor([&store] { return !store.navigationState().loading && store.navigationState().progress == 100; },
                    pageTimeoutMs);
    auto *area = subject->findChild<WebView *>();
    QWidget *window = area->window();
    store.setBackdrop(window->grab(QRect(area->mapTo(window, QPoint(0, 0)), area->size())).toImage());
    QTest::qWait(paintMs);
    auto *picture = new QLabel(area);
    picture->setPixmap(QPixmap::fromImage(grabPage(store)));
    picture->setGeometry(area->rect());
    picture->show();
}

// The browser tab on a store of its own, which goes with the picture.
class BrowserPage : public QWidget {
public:
    BrowserPage()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new Internet(m_store, {server().baseUrl(), server().baseUrl(), server().baseUrl()}));
    }

    WebViewStore &store() { return m_store; }

private:
    WebViewStore m_store;
};

QList<BeastCategory> bestiaryCategories()
{
    const QString icons = server().baseUrl() + QStringLiteral("/icons/");
    return {
        {QStringLiteral("Beasts"),
         {{QStringLiteral("Wolf"), icons + "paw.png",
           QStringLiteral("Pack hunters of the Shiverpeaks and the plains of Ascalon; a wolf rarely hunts alone."),
           283, QStringLiteral("Defeat wolves anywhere in Tyria (Wolf Slayer).")},
          {QStringLiteral("Jungle Wurm"), icons + "paw.png",
           QStringLiteral("Burrowing giants of Caledon Forest whose young swarm the meta event."), 284,
           QStringLiteral("Defeat jungle wurms anywhere in Tyria (Wurm Slayer).")},
          {QStringLiteral("Drake"), icons + "paw.png",
           QStringLiteral("Reptiles of rivers and coasts whose breath, bite or spark depends on their kind."), 285,
           QStringLiteral("Defeat drakes anywhere in Tyria (Drake Slayer).")}}},
        {QStringLiteral("Undead"), {}},
        {QStringLiteral("Dragonblood"), {}},
        {QStringLiteral("Mordrem"), {}},
    };
}

Bestiary *bestiary(SnapshotContext &context)
{
    CompletionMap progress;
    progress.insert(283, AchievementCompletition{.id = 283, .current = 100, .max = 100, .done = true});
    progress.insert(284, AchievementCompletition{.id = 284, .current = 40, .max = 100, .done = false});
    progress.insert(285, AchievementCompletition{.id = 285, .current = 100, .max = 100, .done = true});
    return new Bestiary(bestiaryCategories(), progress, {context.network(), context.preferences()},
                        server().baseUrl());
}

const SnapshotRegistration browser{{
    QStringLiteral("web.browser"),
    pageSize,
    [](SnapshotContext &) -> QWidget * { return new BrowserPage; },
    [](QWidget *subject) {
        QTest::keyClicks(subject->findChild<QLineEdit *>(), QStringLiteral("black lion"));
        for (QAbstractButton *button : subject->findChildren<QAbstractButton *>())
            if (button->toolTip() == QLatin1String("Search on GW2 wiki"))
                button->click();
        waitForPage(static_cast<BrowserPage *>(subject)->store(), subject);
    },
}};

const SnapshotRegistration home{{
    QStringLiteral("web.home"),
    pageSize,
    [](SnapshotContext &) -> QWidget * { return new GameUpdatesView(server().baseUrl()); },
    [](QWidget *subject) { waitForPage(static_cast<GameUpdatesView *>(subject)->webViewStore(), subject); },
}};

const SnapshotRegistration bestiaryList{{
    QStringLiteral("bestiary.list"),
    pageSize,
    [](SnapshotContext &context) -> QWidget * { return bestiary(context); },
    [](QWidget *subject) {
        static_cast<Bestiary *>(subject)->tabber()->press(0);
        QTest::qWait(paintMs); // the icons arrive from loopback
    },
}};

const SnapshotRegistration bestiaryWithoutKey{{
    QStringLiteral("bestiary.nokey"),
    pageSize,
    [](SnapshotContext &context) -> QWidget * {
        auto *page = new Bestiary(bestiaryCategories(), {}, {context.network(), context.preferences()}, server().baseUrl());
        page->showProgress(bestiaryCategories(), {}, LoadGap::NoApiKey);
        return page;
    },
    [](QWidget *subject) { static_cast<Bestiary *>(subject)->tabber()->press(0); },
}};

const SnapshotRegistration bestiaryPanel{{
    QStringLiteral("bestiary.panel"),
    pageSize,
    [](SnapshotContext &context) -> QWidget * { return bestiary(context); },
    [](QWidget *subject) {
        auto *page = static_cast<Bestiary *>(subject);
        page->tabber()->press(0);
        QTest::qWait(paintMs);
        page->findChildren<BestiaryRaceCard *>().at(1)->clicked();
        waitForPage(page->webViewStore(), subject);
    },
}};

} // namespace
