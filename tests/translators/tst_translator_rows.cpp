#include "translators/translator_rows.h"
#include "ui/user_perceived_characters.h"

#include <QTest>

using Rows = QList<QStringList>;

class TestTranslatorRows : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void userPerceivedCharacters_data();
    void userPerceivedCharacters();
};

void TestTranslatorRows::rows_data()
{
    QTest::addColumn<QString>("showing");
    QTest::addColumn<Rows>("expected");

    const auto cells = [](const QString &text) { return text.split(QString(), Qt::SkipEmptyParts); };
    QTest::newRow("empty field shows the chart")
        << QString() << Rows { cells("ABCDEFGHI"), cells("JKLMNOPQR"), cells("STUVWXYZ0"), cells("123456789") };
    QTest::newRow("one character") << "k" << Rows { cells("k") };
    QTest::newRow("nine fill one row") << "Ascalon!!" << Rows { cells("Ascalon!!") };
    QTest::newRow("ten give nine and one") << "lionsarchx" << Rows { cells("lionsarch"), cells("x") };
    QTest::newRow("eighteen give two full rows")
        << "DivinitysReachGate" << Rows { cells("Divinitys"), cells("ReachGate") };
    QTest::newRow("case and spaces kept as typed") << "Rata Sum" << Rows { cells("Rata Sum") };
    QTest::newRow("combining accent is one cell")
        << QStringLiteral("Caf\u0065\u0301 bleu")
        << Rows { QStringList { "C", "a", "f", QStringLiteral("\u0065\u0301"), " ", "b", "l", "e", "u" } };
    QTest::newRow("combined emoji fill one cell each")
        << QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467\U0001F1EB\U0001F1F7\U0001F44D\U0001F3FD"
                          "abcdefg")
        << Rows { QStringList { QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467"),
                                 QStringLiteral("\U0001F1EB\U0001F1F7"), QStringLiteral("\U0001F44D\U0001F3FD"),
                                 "a", "b", "c", "d", "e", "f" },
                   QStringList { "g" } };
}

void TestTranslatorRows::rows()
{
    QFETCH(QString, showing);
    QFETCH(Rows, expected);
    QCOMPARE(translatorRows(showing), expected);
}

void TestTranslatorRows::userPerceivedCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("plain letters") << "Tyria" << 5;
    QTest::newRow("precomposed and decomposed accents") << QStringLiteral("\u00E9e\u0301") << 2;
    QTest::newRow("letter with two combining marks") << QStringLiteral("a\u0308\u0301") << 1;
    QTest::newRow("astral character is one, not two halves") << QStringLiteral("\U0001F409") << 1;
    QTest::newRow("flags pair their indicators from the left")
        << QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EC") << 3;
    QTest::newRow("line feed and carriage return") << QStringLiteral("a\r\nb") << 3;
}

void TestTranslatorRows::userPerceivedCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    const QStringList characters = ::userPerceivedCharacters(text);
    QCOMPARE(characters.size(), count);
    QCOMPARE(characters.join(QString()), text);
}

QTEST_APPLESS_MAIN(TestTranslatorRows)
#include "tst_translator_rows.moc"
