#include "timers/bestiary.h"
#include "timers/bestiary_race_card.h"
#include "timers/bestiary_wiki_panel.h"
#include "timers/load_gap_line.h"
#include "ui/remote_image.h"
#include "ui/remote_image_view.h"
#include "ui/tabber_panel.h"
#include "ui/theme.h"
#include "ui/vertical_tabber.h"

#include "support/loopback_http_server.h"
#include "support/temporary_settings.h"
#include "web/web_page_driver.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(BeastRace)
Q_DECLARE_METATYPE(CompletionMap)

namespace {


BeastRace race(const QString &id, std::optional<qint64> unlock, const QString &icon = {})
{
    return {id, icon, id + " roam the wilds.", unlock, "Defeat " + id + " anywhere in Tyria."};
}

CompletionMap progressOf(std::initializer_list<std::pair<qint64, bool>> records)
{
    CompletionMap progress;
    for (const auto &[id, done] : records)
        progress.insert(id, AchievementCompletition{.id = id, .current = done ? 1 : 0, .max = 1, .done = done});
    return progress;
}

QByteArray pngPicture()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QList<BestiaryRaceCard *> shownCards(Bestiary &bestiary)
{
    QWidget *content = bestiary.tabber()->currentContent();
    return content ? content->findChildren<BestiaryRaceCard *>() : QList<BestiaryRaceCard *>();
}

// A click where the user would click: the window finds the widget under the pointer,
// once the layout has put the target there.
bool clickOnScreen(QWidget *target)
{
    QWidget *window = target->window();
    const auto centre = [&] { return target->mapTo(window, target->rect().center()); };
    const bool reachable = QTest::qWaitFor([&] {
        QWidget *hit = window->childAt(centre());
        return hit == target || target->isAncestorOf(hit);
    });
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre());
    return reachable;
}

bool clickAndWaitForLoad(Bestiary &bestiary, QWidget *target)
{
    bool clicked = false;
    return waitForLoad(bestiary.webViewStore(), [&] { clicked = clickOnScreen(target); }) && clicked;
}

} // namespace

class BestiaryTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { useBuiltWebHelper(); }

private slots:
    void initTestCase()
    {
        m_server.serve("/index.php", {200, "<html><head><title>Wiki search</title></head><body></body></html>",
                                      "text/html"});
        m_server.serve("/icons/wolf.png", {200, pngPicture(), "image/png"});
    }

    void init() { m_server.clearRequests(); }

    void cardShowsTheRacesProgress_data()
    {
        QTest::addColumn<BeastRace>("race");
        QTest::addColumn<CompletionMap>("progress");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("done") << race("Wolf", 283) << progressOf({{283, true}}) << true;
        QTest::newRow("not done") << race("Bear", 284) << progressOf({{283, true}, {284, false}}) << false;
        QTest::newRow("no record") << race("Drake", 285) << progressOf({{283, true}}) << false;
        QTest::newRow("no progress") << race("Wolf", 283) << CompletionMap() << false;
        QTest::newRow("without unlock, everything done")
            << race("Risen", std::nullopt) << progressOf({{0, true}, {283, true}, {284, true}}) << false;
    }

    void cardShowsTheRacesProgress()
    {
        QFETCH(BeastRace, race);
        QFETCH(CompletionMap, progress);
        QFETCH(bool, unlocked);
        Bestiary bestiary({{"Beasts", {race}}}, progress, images(), m_server.baseUrl());
        bestiary.tabber()->press(0);
        const QList<BestiaryRaceCard *> cards = shownCards(bestiary);
        QCOMPARE(cards.size(), 1);
        BestiaryRaceCard *card = cards.first();

        QCOMPARE(card->isHighlighted(), unlocked);
        QCOMPARE(card->lineOpacity(), unlocked ? 1.0 : 0.6);
        QCOMPARE(card->color(), Theme::withOpacity(unlocked ? Theme::green : Theme::gray, 0.5));
        QCOMPARE(qobject_cast<QLabel *>(card->firstLine())->text(), race.id);
        QCOMPARE(qobject_cast<QLabel *>(card->secondLine())->text(), unlocked ? race.description : race.unlock_txt);
        const RemoteImage *picture = qobject_cast<RemoteImageView *>(card->image())->image();
        QCOMPARE(picture->fallbackName(), unlocked ? QString("404") : QString("achievement.lock"));
        QCOMPARE(card->image()->size(), QSize(80, 80));
    }

    void unlockedCardShowsItsIcon_data()
    {
        QTest::addColumn<QString>("iconPath");
        QTest::addColumn<bool>("pictureArrives");
        QTest::newRow("served") << "/icons/wolf.png" << true;
        QTest::newRow("missing") << "/icons/none.png" << false;
    }

    void unlockedCardShowsItsIcon()
    {
        QFETCH(QString, iconPath);
        QFETCH(bool, pictureArrives);
        const BeastRace wolf = race("Wolf", 283, m_server.url(iconPath).toString());
        Bestiary bestiary({{"Beasts", {wolf}}}, progressOf({{283, true}}), images(), m_server.baseUrl());
        bestiary.tabber()->press(0);
        const RemoteImage *picture = qobject_cast<RemoteImageView *>(shownCards(bestiary).first()->image())->image();

        QVERIFY(m_server.waitForRequests(1));
        QTRY_COMPARE(!picture->isFallback(), pictureArrives);
        QTest::qWait(100); // a failed download must not turn up late either
        QCOMPARE(!picture->isFallback(), pictureArrives);
        QCOMPARE(picture->fallbackName(), QString("404"));
    }

    void wikiSearchEncodesTheRaceName_data()
    {
        QTest::addColumn<QString>("raceId");
        QTest::addColumn<QString>("target");
        QTest::newRow("one word") << "Wolf" << "/index.php?search=Wolf";
        QTest::newRow("spaces") << "Jungle Wurm" << "/index.php?search=Jungle%20Wurm";
        QTest::newRow("query characters") << "Hylek & Krait+" << "/index.php?search=Hylek%20%26%20Krait%2B";
    }

    void wikiSearchEncodesTheRaceName()
    {
        QFETCH(QString, raceId);
        QFETCH(QString, target);
        Bestiary bestiary({{"Beasts", {race(raceId, 283)}}}, {}, images(), m_server.baseUrl());
        show(bestiary);
        bestiary.tabber()->press(0);
        QVERIFY(!bestiary.webViewStore().hasPage()); // no page for a list alone

        QVERIFY(clickAndWaitForLoad(bestiary, shownCards(bestiary).first()));
        QCOMPARE(bestiary.wikiPanel()->title(), raceId);
        QCOMPARE(bestiary.webViewStore().navigationState().url.toString(QUrl::FullyEncoded),
                 m_server.url(target).toString(QUrl::FullyEncoded));
        QList<QByteArray> pages = m_server.targets();
        pages.removeAll("/favicon.ico");
        QCOMPARE(pages, QList<QByteArray>{target.toUtf8()});
    }

    void backLeavesTheListUsable()
    {
        Bestiary bestiary({{"Beasts", {race("Wolf", 283), race("Jungle Wurm", 284)}}}, {}, images(),
                          m_server.baseUrl());
        show(bestiary);
        bestiary.tabber()->press(0);
        QVERIFY(clickAndWaitForLoad(bestiary, shownCards(bestiary).at(0)));
        BestiaryWikiPanel *panel = bestiary.wikiPanel();
        QVERIFY(panel->isVisible());
        // Shown, the panel lies over the list and takes its clicks.
        const QPoint overSecondCard = shownCards(bestiary).at(1)->mapTo(&bestiary, QPoint(5, 5));
        QVERIFY(panel->isAncestorOf(bestiary.childAt(overSecondCard)));

        const QList<QAbstractButton *> buttons = panel->findChildren<QAbstractButton *>();
        QCOMPARE(buttons.size(), 1);
        QVERIFY(clickOnScreen(buttons.first()));
        QTRY_VERIFY(!panel->isVisible());

        const QWidget *view = bestiary.webViewStore().viewWidget();
        QVERIFY(view);
        QVERIFY(clickAndWaitForLoad(bestiary, shownCards(bestiary).at(1)));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->title(), QString("Jungle Wurm"));
        QCOMPARE(bestiary.webViewStore().navigationState().url, m_server.url("/index.php?search=Jungle%20Wurm"));
        // The same web view, its page kept between the two races.
        QCOMPARE(bestiary.webViewStore().viewWidget(), view);
        QTRY_VERIFY(bestiary.webViewStore().navigationState().canGoBack);
    }

    void tabsFollowTheDocument()
    {
        Bestiary bestiary({{"Beasts", {race("Wolf", 283)}}, {"Undead", {race("Risen", 301), race("Ghost", 302)}}},
                          {}, images(), m_server.baseUrl());
        QCOMPARE(bestiary.tabber()->count(), 2);
        QCOMPARE(bestiary.tabber()->selected(), -1);
        QVERIFY(!bestiary.tabber()->currentContent());
        QCOMPARE(bestiary.tabber()->tabButton(1)->findChild<QLabel *>()->text(), QString("Undead"));

        bestiary.tabber()->press(1);
        QStringList names;
        for (const BestiaryRaceCard *card : shownCards(bestiary))
            names << card->race().id;
        QCOMPARE(names, QStringList({"Risen", "Ghost"}));
    }

    // Progress that comes in while the page is open unlocks its races in place; the chosen
    // tab stays, and the line about the missing key goes.
    void progressArrivingLaterShowsInTheOpenTab()
    {
        const QList<BeastCategory> categories{{"Beasts", {race("Wolf", 283)}}, {"Undead", {race("Risen", 301)}}};
        Bestiary bestiary(categories, {}, images(), m_server.baseUrl());
        show(bestiary);
        bestiary.showProgress(categories, {}, LoadGap::NoApiKey);
        QVERIFY(bestiary.gapLine()->isVisible());
        QVERIFY(bestiary.gapLine()->text().contains(QStringLiteral("Settings \u2192 API Key")));
        bestiary.tabber()->press(1);
        QVERIFY(!shownCards(bestiary).first()->isHighlighted());

        bestiary.showProgress(categories, progressOf({{301, true}}), LoadGap::None);
        QCOMPARE(bestiary.tabber()->selected(), 1);
        const QList<BestiaryRaceCard *> cards = shownCards(bestiary);
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first()->race().id, QString("Risen"));
        QVERIFY(cards.first()->isHighlighted());
        QVERIFY(cards.first()->isVisible());
        QVERIFY(bestiary.gapLine()->isHidden());
    }

    void noBestiaryDataGivesNoTabs()
    {
        Bestiary bestiary({}, progressOf({{283, true}}), images(), m_server.baseUrl());
        QCOMPARE(bestiary.tabber()->count(), 0);
        QVERIFY(!bestiary.tabber()->currentContent());
    }

private:
    RemoteImageSources images() { return {m_network, m_settings.preferences()}; }

    static void show(Bestiary &bestiary)
    {
        bestiary.resize(700, 500);
        bestiary.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bestiary));
    }

    LoopbackHttpServer m_server;
    QNetworkAccessManager m_network;
    TemporarySettings m_settings;
};

QTEST_MAIN(BestiaryTest)
#include "tst_bestiary.moc"
