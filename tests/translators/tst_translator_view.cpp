#include "support/sample_text.h"
#include "translators/script_fonts.h"
#include "translators/script_translator_view.h"
#include "translators/translator_grid.h"
#include "translators/translator_rows.h"
#include "translators/translator_view.h"
#include "ui/gw2_text_field.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <ctime>

using Rows = QList<QStringList>;

namespace {

QStringList cells(const QString &text)
{
    return text.split(QString(), Qt::SkipEmptyParts);
}

const Rows chart{cells("ABCDEFGHI"), cells("JKLMNOPQR"), cells("STUVWXYZ0"), cells("123456789")};

// Processor time of this thread: what the event loop spends working, which a busy machine
// does not inflate by running other processes in between.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

class TestTranslatorView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { registerScriptFonts(); }

    void opensOnNewKrytanWithThreeScripts()
    {
        TranslatorView translator;
        QCOMPARE(translator.count(), 3);
        QCOMPARE(translator.selected(), 0);
        const QStringList families{"NewKrytan", "asura script custom", "Ascalonian"};
        for (int index = 2; index >= 0; --index) {
            if (translator.selected() != index)
                translator.tabButton(index)->click();
            auto *view = qobject_cast<ScriptTranslatorView *>(translator.currentContent());
            QVERIFY(view);
            QCOMPARE(view->grid()->scriptFont().family(), families.at(index));
            QCOMPARE(view->grid()->scriptFont().pixelSize(), 32);
        }
        QCOMPARE(translator.tabButton(0)->findChild<QLabel *>()->text(), QString("New Krytan"));
        QCOMPARE(translator.tabButton(1)->findChild<QLabel *>()->text(), QString("Asura Script"));
        QCOMPARE(translator.tabButton(2)->findChild<QLabel *>()->text(), QString("Ascalonian"));
    }

    void rowsFollowTheTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("nothing typed: the chart") << QString() << chart;
        QTest::newRow("ten characters: nine and one") << "Lionsarch" "x" << Rows{cells("Lionsarch"), cells("x")};
        QTest::newRow("lower case stays lower case") << "rata sum" << Rows{cells("rata sum")};
        QTest::newRow("markup stays text") << "<b>hi</b>" << Rows{cells("<b>hi</b>")};
        QTest::newRow("flag and accent are one cell each")
            << QStringLiteral("\U0001F1EB\U0001F1F7e\u0301") << Rows{{QStringLiteral("\U0001F1EB\U0001F1F7"),
                                                                      QStringLiteral("e\u0301")}};
    }

    void rowsFollowTheTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(Rows, expected);
        ScriptTranslatorView view(translatorScripts().first());
        view.field()->setText(typed);
        QCOMPARE(view.rows(), expected);
    }

    void deletingEverythingBringsTheChartBack()
    {
        ScriptTranslatorView view(translatorScripts().at(1));
        view.show();
        view.field()->setFocus();
        QTest::keyClicks(view.field(), "Tyria");
        QCOMPARE(view.rows(), Rows{cells("Tyria")});
        for (int count = 0; count < 5; ++count)
            QTest::keyClick(view.field(), Qt::Key_Backspace);
        QCOMPARE(view.field()->text(), QString());
        QCOMPARE(view.rows(), chart);
    }

    void cellsShareTheirRowsWidth()
    {
        ScriptTranslatorView view(translatorScripts().at(2));
        view.resize(900, 600);
        view.show();
        view.field()->setText("WiWiWiWiWi");
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const TranslatorGrid &grid = *view.grid();
        QTRY_VERIFY(grid.width() > 0);

        for (int column = 0; column < translatorRowLength; ++column)
            QVERIFY2(qAbs(grid.cellRect(0, column).width() - grid.cellRect(0, 0).width()) <= 1,
                     qPrintable(QString::number(column)));
        QCOMPARE(grid.cellRect(0, 0).left(), 0);
        QCOMPARE(grid.cellRect(0, translatorRowLength - 1).right(), grid.width() - 1);
        QVERIFY(grid.cellRect(0, 0).right() < grid.cellRect(0, 1).left());
        // The lone cell of the last row takes the whole row, below the first.
        QCOMPARE(grid.cellRect(1, 0).width(), grid.width());
        QVERIFY(grid.cellRect(1, 0).top() > grid.cellRect(0, 0).bottom());
        QCOMPARE(grid.height(), grid.cellRect(1, 0).bottom() + 1);
    }

    // A key changes the rows from the caret on; typing at the end of a long text touches one.
    void aKeyUpdatesOnlyTheRowsItChanges_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changed");
        const QString long3000 = sampleText(3000);
        QTest::newRow("appended to a partial row") << long3000 << long3000 + "x" << 1;
        QTest::newRow("appended starts a row") << sampleText(2997) << sampleText(2997) + "a" << 1;
        QTest::newRow("last character deleted") << long3000 << long3000.chopped(1) << 1;
        QTest::newRow("inserted in the last row but one")
            << long3000 << QString(long3000).insert(2990, QLatin1Char('x')) << 2;
        QTest::newRow("first character typed replaces the chart") << QString() << QString("a") << 4;
    }

    void aKeyUpdatesOnlyTheRowsItChanges()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, changed);
        TranslatorGrid grid(translatorScripts().first().font());
        grid.setRows(translatorRows(before));
        QCOMPARE(grid.setRows(translatorRows(after)), changed);
        QCOMPARE(grid.rows(), translatorRows(after));
    }

    // The longest text the field takes, pasted at once, never stalls the event loop: between
    // two ticks of a 5 ms timer the loop works at most 50 ms.
    void aFullFieldPasteKeepsTheEventLoopAnswering()
    {
        ScriptTranslatorView view(translatorScripts().first());
        view.resize(860, 520);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.field()->setFocus();
        const QString page = sampleText(view.field()->maxLength());
        QGuiApplication::clipboard()->setText(page);

        double lastTick = threadMilliseconds();
        double longestWait = 0;
        QTimer ticker;
        ticker.setInterval(5);
        connect(&ticker, &QTimer::timeout, [&] {
            const double now = threadMilliseconds();
            longestWait = std::max(longestWait, now - lastTick);
            lastTick = now;
        });
        ticker.start();
        QTimer::singleShot(20, view.field(), [&view] { QTest::keyClick(view.field(), Qt::Key_V, Qt::ControlModifier); });
        QTimer::singleShot(60, view.field(), [&view] { QTest::keyClick(view.field(), Qt::Key_X); });
        QTest::qWait(200);

        QCOMPARE(view.field()->text().size(), page.size()); // the last key is refused: the field is full
        QCOMPARE(view.rows().size(), (page.size() + translatorRowLength - 1) / translatorRowLength);
        qInfo("longest work between two ticks: %.1f ms", longestWait);
        QVERIFY2(longestWait <= 50, qPrintable(QStringLiteral("the event loop worked %1 ms between ticks").arg(longestWait)));
    }
};

QTEST_MAIN(TestTranslatorView)
#include "tst_translator_view.moc"
