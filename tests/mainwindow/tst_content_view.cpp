#include "mainwindow/content_view.h"
#include "mainwindow/notification_badge.h"
#include "mainwindow/tab_element.h"
#include "mainwindow/tabs.h"
#include "support/temporary_settings.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class ContentViewTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_tabs = std::make_unique<Tabs>();
        m_built.clear();
        m_closes = 0;
        m_view = std::make_unique<ContentView>(
            *m_tabs, m_settings->preferences(),
            [this](int index) {
                m_built.append(index);
                auto *page = new QLabel(QString::number(index));
                page->setObjectName(QStringLiteral("page-%1").arg(index));
                return page;
            },
            [this] { ++m_closes; });
        m_view->resize(800, 500);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup()
    {
        m_view.reset();
        m_tabs.reset();
        m_settings.reset();
    }

    void nothingIsMadeBeforeTheFirstShow()
    {
        QList<int> built;
        ContentView hidden(*m_tabs, m_settings->preferences(), [&built](int index) {
            built.append(index);
            return new QLabel;
        }, [] {});
        QVERIFY(built.isEmpty());
        QVERIFY(hidden.children().isEmpty());
        hidden.show();
        QCOMPARE(built, QList<int>({0}));
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        QCOMPARE(hidden.titleText(), QString("Kettlewick Home"));
        QVERIFY(hidden.page()->isVisible());
        QVERIFY(hidden.closeButton()->isVisible());
    }

    void aWindowHiddenForTheDelayLetsItsContentGo()
    {
        QVERIFY(m_settings->preferences().setNumber("web.helperExitDelay", 0.2));
        QSignalSpy released(m_view.get(), &ContentView::released);
        QTest::mouseClick(m_view->tab(1), Qt::LeftButton);
        m_view->hide();
        QTRY_VERIFY(m_view->children().isEmpty());
        QCOMPARE(released.count(), 1); // so the window may let go of its surface too
        QCOMPARE(m_built, QList<int>({0, 1}));

        m_view->show();
        QCOMPARE(m_built, QList<int>({0, 1, 1})); // the tab that was selected
        QCOMPARE(m_view->titleText(), QString("Kettlewick Timers"));
        QTest::mouseClick(m_view->tab(0), Qt::LeftButton);
        QCOMPARE(m_built, QList<int>({0, 1, 1, 0}));
        QCOMPARE(m_view->titleText(), QString("Kettlewick Home"));
    }

    void opensOnHome()
    {
        QCOMPARE(m_view->titleText(), QString("Kettlewick Home"));
        QCOMPARE(m_built, QList<int>({0}));
        QCOMPARE(m_view->minimumSize(), QSize(600, 400));
    }

    void theHotkeyShowsInBracketsOnlyWhenStored()
    {
        m_settings->preferences().setString("general.windowToggleEvent", "⌃ + ⇧ + F5");
        QCOMPARE(m_view->titleText(), QString("Kettlewick Home [⌃ + ⇧ + F5]"));
        m_settings->preferences().setString("general.windowToggleEvent", " ");
        QCOMPARE(m_view->titleText(), QString("Kettlewick Home"));
    }

    void theBadgeFollowsTheApiKey()
    {
        QVERIFY(m_view->settingsBadge()->isVisible());
        QVERIFY(m_settings->preferences().setString("api.key", "AAAA-BBBB"));
        QVERIFY(!m_view->settingsBadge()->isVisible());
        QVERIFY(m_settings->preferences().setString("api.key", ""));
        QVERIFY(m_view->settingsBadge()->isVisible());
    }

    void pressingATabShowsItsPageAndTitle()
    {
        QTest::mouseClick(m_view->tab(1), Qt::LeftButton);
        QCOMPARE(m_tabs->selected(), 1);
        QCOMPARE(m_view->titleText(), QString("Kettlewick Timers"));
        QCOMPARE(m_view->page()->objectName(), QString("page-1"));
        QVERIFY(!m_view->findChild<QLabel *>("page-0")); // the previous page is gone

        QTest::mouseClick(m_view->tab(1), Qt::LeftButton); // the same tab keeps its page
        QTest::mouseClick(m_view->tab(0), Qt::LeftButton);
        QCOMPARE(m_view->titleText(), QString("Kettlewick Home"));
        QCOMPARE(m_built, QList<int>({0, 1, 0}));
    }

    void theCloseButtonAsksToClose()
    {
        QTest::mouseClick(m_view->closeButton(), Qt::LeftButton);
        QCOMPARE(m_closes, 1);
    }

    void tabsAre49PointsApart()
    {
        QCOMPARE(m_view->tab(1)->y() - m_view->tab(0)->y(), 49);
        QCOMPARE(m_view->tab(6)->y() - m_view->tab(5)->y(), 49);
    }

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<Tabs> m_tabs;
    std::unique_ptr<ContentView> m_view;
    QList<int> m_built;
    int m_closes = 0;
};

QTEST_MAIN(ContentViewTest)
#include "tst_content_view.moc"
