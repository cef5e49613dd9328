#include "translators/script_fonts.h"
#include "translators/script_translator_view.h"
#include "translators/translator_cell.h"
#include "translators/translator_view.h"
#include "ui/gw2_text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using Rows = QList<QStringList>;

namespace {

// The cells as shown, row by row, in the plain line or in the script line.
Rows shownRows(const ScriptTranslatorView &view, QLabel *(TranslatorCell::*line)() const = &TranslatorCell::plainLabel)
{
    Rows rows;
    for (QWidget *row : view.rows()) {
        QStringList characters;
        for (TranslatorCell *cell : row->findChildren<TranslatorCell *>(Qt::FindDirectChildrenOnly))
            characters << (cell->*line)()->text();
        rows << characters;
    }
    return rows;
}

QStringList cells(const QString &text)
{
    return text.split(QString(), Qt::SkipEmptyParts);
}

const Rows chart{cells("ABCDEFGHI"), cells("JKLMNOPQR"), cells("STUVWXYZ0"), cells("123456789")};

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
            const QLabel *script = view->rows().first()->findChild<TranslatorCell *>()->scriptLabel();
            QCOMPARE(script->font().family(), families.at(index));
            QCOMPARE(script->font().pixelSize(), 32);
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
        QCOMPARE(shownRows(view), expected);
        QCOMPARE(shownRows(view, &TranslatorCell::scriptLabel), expected);
    }

    void deletingEverythingBringsTheChartBack()
    {
        ScriptTranslatorView view(translatorScripts().at(1));
        view.show();
        view.field()->setFocus();
        QTest::keyClicks(view.field(), "Tyria");
        QCOMPARE(shownRows(view), Rows{cells("Tyria")});
        for (int count = 0; count < 5; ++count)
            QTest::keyClick(view.field(), Qt::Key_Backspace);
        QCOMPARE(view.field()->text(), QString());
        QCOMPARE(shownRows(view), chart);
    }

    void cellsShareTheirRowsWidth()
    {
        ScriptTranslatorView view(translatorScripts().at(2));
        view.resize(900, 600);
        view.show();
        view.field()->setText("WiWiWiWiWi");
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(view.rows().last()->findChild<TranslatorCell *>()->width() > 0);

        const QList<QWidget *> rows = view.rows();
        QCOMPARE(rows.size(), 2);
        const auto firstRow = rows.first()->findChildren<TranslatorCell *>(Qt::FindDirectChildrenOnly);
        for (const TranslatorCell *cell : firstRow)
            QVERIFY2(qAbs(cell->width() - firstRow.first()->width()) <= 1, qPrintable(cell->character()));
        QCOMPARE(firstRow.last()->geometry().right(), rows.first()->width() - 1);
        // The lone cell of the last row takes the whole row.
        QCOMPARE(rows.last()->findChild<TranslatorCell *>()->width(), rows.last()->width());
    }
};

QTEST_MAIN(TestTranslatorView)
#include "tst_translator_view.moc"
