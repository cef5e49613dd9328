#include "translators/script_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

namespace {

const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString digits = QStringLiteral("0123456789");

QRawFont rawFont(const QString &family)
{
    QFont font(family);
    font.setPixelSize(64);
    return QRawFont::fromFont(font);
}

} // namespace

class TestScriptFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void foundByName_data();
    void foundByName();
    void glyphs_data();
    void glyphs();

private:
    QStringList m_registered;
};

void TestScriptFonts::initTestCase()
{
    m_registered = registerScriptFonts();
}

void TestScriptFonts::foundByName_data()
{
    QTest::addColumn<QString>("family");
    for (const ScriptFont &script : translatorScripts())
        QTest::newRow(qPrintable(script.tabTitle)) << script.family;
}

void TestScriptFonts::foundByName()
{
    QFETCH(QString, family);
    QVERIFY(m_registered.contains(family));
    QVERIFY(QFontDatabase::families().contains(family));
    // The font a translator asks for is this one, not a substitute.
    QCOMPARE(QFontInfo(QFont(family, 32)).family(), family);
    QCOMPARE(rawFont(family).familyName(), family);
}

void TestScriptFonts::glyphs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("claimed");
    QTest::addColumn<QString>("absent");

    QTest::newRow("New Krytan") << "NewKrytan" << letters + digits << QString();
    QTest::newRow("Asura Script") << "asura script custom" << letters + digits << QString();
    QTest::newRow("Ascalonian") << "Ascalonian" << letters << digits;
}

void TestScriptFonts::glyphs()
{
    QFETCH(QString, family);
    QFETCH(QString, claimed);
    QFETCH(QString, absent);
    const QRawFont font = rawFont(family);
    QVERIFY(font.isValid());

    QList<QPainterPath> outlines;
    for (const QChar character : claimed) {
        QVERIFY2(font.supportsCharacter(character), qPrintable(QString(character)));
        const QList<quint32> glyph = font.glyphIndexesForString(character);
        QCOMPARE(glyph.size(), 1);
        if (character.isLetter())
            QCOMPARE(font.glyphIndexesForString(character.toLower()), glyph);
        const QPainterPath outline = font.pathForGlyph(glyph.first());
        QVERIFY2(!outline.isEmpty(), qPrintable(QString(character)));
        for (qsizetype other = 0; other < outlines.size(); ++other)
            QVERIFY2(outline != outlines[other],
                     qPrintable(QStringLiteral("%1 looks like %2").arg(character).arg(claimed[other])));
        outlines += outline;
    }
    for (const QChar character : absent)
        QVERIFY2(!font.supportsCharacter(character), qPrintable(QString(character)));
    QVERIFY(font.supportsCharacter(QLatin1Char(' ')));
}

QTEST_MAIN(TestScriptFonts)
#include "tst_script_fonts.moc"
