#include "translators/script_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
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

// A character as a translator cell paints it: centred on the line of its font, white on
// black, then cut at half coverage into ink and no ink.
QImage inkOf(const QString &family, QChar character, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    QImage cell(pixels * 3, pixels * 2, QImage::Format_Grayscale8);
    cell.fill(0);
    QPainter painter(&cell);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(cell.rect(), Qt::AlignCenter, QString(character));
    return cell;
}

struct InkDifference {
    int differing = 0; // pixels inked in one glyph and not in the other
    int inked = 0;     // pixels inked in either
};

InkDifference differenceOf(const QImage &first, const QImage &second)
{
    InkDifference difference;
    for (int y = 0; y < first.height(); ++y) {
        const uchar *a = first.constScanLine(y);
        const uchar *b = second.constScanLine(y);
        for (int x = 0; x < first.width(); ++x) {
            const bool inA = a[x] >= 128, inB = b[x] >= 128;
            difference.differing += inA != inB;
            difference.inked += inA || inB;
        }
    }
    return difference;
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
    void glyphsStayApartAtCellSizes_data();
    void glyphsStayApartAtCellSizes();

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
    for (const ScriptFont &script : translatorScripts())
        QTest::newRow(qPrintable(script.tabTitle)) << script.family;
}

void TestScriptFonts::glyphs()
{
    QFETCH(QString, family);
    const QString claimed = letters + digits;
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
    QVERIFY(font.supportsCharacter(QLatin1Char(' ')));
}

// Every two glyphs of a script, at the sizes a player meets them (16 px, and the cells'
// 32 px), differ by whole strokes: at least 8 pixels at 16 px (32 at 32 px, the same share
// of the em) and an eighth of the ink the two have together.
void TestScriptFonts::glyphsStayApartAtCellSizes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    for (const ScriptFont &script : translatorScripts())
        for (const int pixels : {16, 32})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2 px").arg(script.tabTitle).arg(pixels)))
                << script.family << pixels;
}

void TestScriptFonts::glyphsStayApartAtCellSizes()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    const QString characters = letters + digits;
    QList<QImage> inks;
    for (const QChar character : characters)
        inks << inkOf(family, character, pixels);
    const int leastPixels = 8 * pixels * pixels / (16 * 16);
    const double leastShare = 0.125;
    double closestShare = 1;
    QString closest;
    for (qsizetype first = 0; first < characters.size(); ++first) {
        for (qsizetype second = first + 1; second < characters.size(); ++second) {
            const InkDifference difference = differenceOf(inks[first], inks[second]);
            const double share = double(difference.differing) / difference.inked;
            const QString pair = QStringLiteral("%1 and %2: %3 of %4 pixels")
                                     .arg(characters[first]).arg(characters[second])
                                     .arg(difference.differing).arg(difference.inked);
            QVERIFY2(difference.differing >= leastPixels && share >= leastShare, qPrintable(pair));
            if (share < closestShare) {
                closestShare = share;
                closest = pair;
            }
        }
    }
    qInfo("closest pair: %s", qPrintable(closest));
}

QTEST_MAIN(TestScriptFonts)
#include "tst_script_fonts.moc"
