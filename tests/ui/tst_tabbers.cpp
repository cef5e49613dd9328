#include "ui/horizontal_tabber.h"
#include "ui/vertical_tabber.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {
const QStringList titles{QStringLiteral("General"), QStringLiteral("API Key"), QStringLiteral("Timers"),
                         QStringLiteral("Accounts")};

QList<TabberItem> settingsTabs()
{
    QList<TabberItem> items;
    for (const QString &title : titles)
        items << TabberItem(title, [title] {
            auto *page = new QLabel(title + QStringLiteral(" page"));
            page->setObjectName(title);
            return page;
        });
    return items;
}

enum class Kind { Vertical, Horizontal, HorizontalTitles };

std::unique_ptr<Tabber> makeTabber(Kind kind, int selected = -1,
                                   Tabber::StartContent start = Tabber::StartContent::Selected)
{
    if (kind == Kind::Vertical)
        return std::make_unique<VerticalTabber>(settingsTabs(), selected, start);
    return std::make_unique<HorizontalTabber>(settingsTabs(), selected, kind == Kind::HorizontalTitles, start);
}

QString shown(const Tabber &tabber)
{
    return tabber.currentContent() ? tabber.currentContent()->objectName() : QString();
}

void press(Tabber &tabber, int index)
{
    QTest::mouseClick(tabber.tabButton(index), Qt::LeftButton);
}

int lightness(const QImage &picture, const QWidget &face)
{
    return picture.pixelColor(face.geometry().left() + 2, face.geometry().center().y()).lightness();
}
} // namespace

Q_DECLARE_METATYPE(Kind)

class TabbersTest : public QObject {
    Q_OBJECT

private slots:
    void secondPressClosesTheTab_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("vertical") << Kind::Vertical;
        QTest::newRow("horizontal") << Kind::Horizontal;
        QTest::newRow("horizontal, title mode") << Kind::HorizontalTitles;
    }

    void secondPressClosesTheTab()
    {
        QFETCH(Kind, kind);
        const auto tabber = makeTabber(kind);
        tabber->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabber.get()));
        QCOMPARE(tabber->selected(), -1);
        QCOMPARE(tabber->currentContent(), nullptr);

        press(*tabber, 0);
        QCOMPARE(tabber->selected(), 0);
        QCOMPARE(shown(*tabber), QStringLiteral("General"));
        QVERIFY(tabber->tabButton(0)->isChecked());
        const QPointer<QWidget> general = tabber->currentContent();

        press(*tabber, 0);
        QCOMPARE(tabber->selected(), -1);
        QCOMPARE(tabber->currentContent(), nullptr);
        QVERIFY(!tabber->tabButton(0)->isChecked());
        QVERIFY(general.isNull()); // the page and its state are gone
        QTest::qWait(20);
        QCOMPARE(tabber->currentContent(), nullptr); // a later layout pass keeps it closed
    }

    void pressingAnotherTabSwitchesDirectly_data() { secondPressClosesTheTab_data(); }

    void pressingAnotherTabSwitchesDirectly()
    {
        QFETCH(Kind, kind);
        const auto tabber = makeTabber(kind);
        tabber->show();
        press(*tabber, 0);
        press(*tabber, 2);
        QCOMPARE(tabber->selected(), 2);
        QCOMPARE(shown(*tabber), QStringLiteral("Timers"));
        QVERIFY(!tabber->tabButton(0)->isChecked());
        QVERIFY(tabber->tabButton(2)->isChecked());
    }

    void verticalRowsAlternateAndTheChosenOneIsYellow()
    {
        const auto tabber = makeTabber(Kind::Vertical);
        tabber->setAutoFillBackground(true);
        QPalette palette = tabber->palette();
        palette.setColor(QPalette::Window, QColor(150, 150, 150));
        tabber->setPalette(palette);
        tabber->resize(600, 300);
        tabber->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabber.get()));

        QImage picture = tabber->grab().toImage();
        const int backdrop = 150;
        QVERIFY(lightness(picture, *tabber->tabButton(0)) < backdrop - 40);
        QCOMPARE(lightness(picture, *tabber->tabButton(1)), backdrop);
        QVERIFY(lightness(picture, *tabber->tabButton(2)) < backdrop - 40);
        QCOMPARE(lightness(picture, *tabber->tabButton(3)), backdrop);

        press(*tabber, 1);
        picture = tabber->grab().toImage();
        const QWidget &chosen = *tabber->tabButton(1);
        const QColor yellow = picture.pixelColor(chosen.geometry().left() + 2, chosen.geometry().center().y());
        QVERIFY2(yellow.lightness() > backdrop && yellow.red() > yellow.blue() + 10, qPrintable(yellow.name()));
    }

    void horizontalTabberFillsItsStartingTabAfterLayout()
    {
        const auto tabber = makeTabber(Kind::Horizontal, 0, Tabber::StartContent::Empty);
        QCOMPARE(tabber->currentContent(), nullptr);
        tabber->show();
        QTRY_COMPARE(shown(*tabber), QStringLiteral("General"));
    }

    void verticalTabberKeepsItsStartingContentUntilPressed()
    {
        const auto empty = makeTabber(Kind::Vertical, 0, Tabber::StartContent::Empty);
        empty->show();
        QVERIFY(QTest::qWaitForWindowExposed(empty.get()));
        QTest::qWait(20);
        QCOMPARE(empty->currentContent(), nullptr);

        const auto started = makeTabber(Kind::Vertical, 0);
        QCOMPARE(shown(*started), QStringLiteral("General"));
    }
};

QTEST_MAIN(TabbersTest)
#include "tst_tabbers.moc"
