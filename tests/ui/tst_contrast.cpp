// Every text a page paints reads against what is painted behind it: 4.5:1 for small
// text, 3:1 from 18 px on (WCAG 2).
#include "ui/assets.h"
#include "ui/theme.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

namespace {

qreal footnote() { return Theme::Fonts::pixelSize(Theme::Fonts::footnote()); }
qreal body() { return Theme::Fonts::pixelSize(Theme::Fonts::body()); }

// The section colours of the embedded schedule: the cards a player sees.
QList<QColor> sectionColors()
{
    QFile file(QStringLiteral(":/documents/events.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression bg(QStringLiteral(R"("bg"\s*:\s*\[\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\])"));
    QList<QColor> colors;
    for (const QRegularExpressionMatch &match : bg.globalMatch(QString::fromUtf8(file.readAll()))) {
        const QColor color(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        if (!colors.contains(color))
            colors << color;
    }
    return colors;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    // The backdrop the table measures against is no darker than the page really paints.
    void pageBackdropIsTheLightestOfTheContentBackground()
    {
        QImage page(600, 400, QImage::Format_RGB32);
        page.fill(Qt::white); // the game shows through the slight translucency
        {
            QPainter painter(&page);
            painter.drawPixmap(0, 0, Assets::pixmap(QStringLiteral("content.bg"), page.size()));
        }
        qreal lightest = 0;
        // The outermost pixels are the amber hairline of the frame, not a text's backdrop.
        for (int y = 2; y < page.height() - 2; ++y)
            for (int x = 2; x < page.width() - 2; ++x)
                lightest = std::max(lightest, Theme::Contrast::relativeLuminance(page.pixelColor(x, y)));
        QVERIFY2(lightest <= Theme::Contrast::relativeLuminance(Theme::Backdrops::page) + 0.002,
                 qPrintable(QString::number(lightest)));
    }

    void textReadsOnItsBackdrop_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<qreal>("pixels");
        const QColor page = Theme::Backdrops::page;
        QTest::newRow("body text") << Theme::text << page << body();
        QTest::newRow("footnote, secondary") << Theme::TextColors::secondary() << page << footnote();
        QTest::newRow("note, dimmed") << Theme::TextColors::dimmed() << page << footnote();
        QTest::newRow("red failure line") << Theme::TextColors::failure() << page << footnote();
        QTest::newRow("red note, dimmed") << Theme::TextColors::failureNote() << page << footnote();
        QTest::newRow("green success line") << Theme::TextColors::success() << page << footnote();
        QTest::newRow("inline code on its box") << Theme::TextColors::code() << Theme::Backdrops::codeBox()
                                                << body() * 12 / 13;
        QTest::newRow("link in accent") << Theme::accent << page << body();
        QTest::newRow("field text") << Theme::text << Theme::Backdrops::field() << body();
        QTest::newRow("field placeholder") << Theme::TextColors::placeholder() << Theme::Backdrops::field() << body();
        QTest::newRow("badge mark") << Theme::white << Theme::Backdrops::badge() << footnote();
        QTest::newRow("button label on accent") << Theme::black << Theme::accent << body();
        QTest::newRow("chosen vertical tab")
            << Theme::TextColors::tabTitle() << Theme::Backdrops::chosenTab() << body();
        QTest::newRow("hotkey cell text") << Theme::text << Theme::Backdrops::hotkeyCell() << body();
        QTest::newRow("unbound cell glyph (a mark, 3:1)") << Theme::TextColors::disabled() << Theme::Backdrops::hotkeyCell()
                                                          << Theme::Contrast::largeTextPixels;
        for (const QColor &section : sectionColors()) {
            const QString name = section.name();
            const QColor card = Theme::Backdrops::card(section);
            QTest::newRow(qPrintable("card " + name + ": get there by, gathering"))
                << Theme::TextColors::onCard(Theme::red, Theme::Opacity::dimmed, section) << card << footnote();
            QTest::newRow(qPrintable("card " + name + ": get there by"))
                << Theme::TextColors::onCard(Theme::text, Theme::Opacity::dimmed, section) << card << footnote();
        }
    }

    void textReadsOnItsBackdrop()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, backdrop);
        QFETCH(qreal, pixels);
        const qreal ratio = Theme::Contrast::ratio(text, backdrop);
        QVERIFY2(ratio >= Theme::Contrast::required(pixels),
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(QColor::HexArgb), backdrop.name()).arg(ratio)));
    }

    // A colour that already reads stays as the page names it; one that does not keeps its hue.
    void readableTextKeepsTheHue()
    {
        const QColor page = Theme::Backdrops::page;
        QCOMPARE(Theme::readableText(Theme::text, 1, page, 12), Theme::text);
        const QColor red = Theme::readableText(Theme::red, Theme::Opacity::dimmed, page, 12);
        QVERIFY(Theme::Contrast::ratio(Theme::withOpacity(Theme::red, Theme::Opacity::dimmed), page) < 4.5);
        QVERIFY(qAbs(red.hslHueF() - Theme::red.hslHueF()) < 0.01);
        QVERIFY(red.lightnessF() > Theme::red.lightnessF());
        // On a light card the text turns darker, not lighter.
        const QColor light(206, 180, 92);
        QVERIFY(Theme::readableText(Theme::red, 1, light, 12).lightnessF() < Theme::red.lightnessF());
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
