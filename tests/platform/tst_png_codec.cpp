#include "platform/png_codec.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

// Every pixel different, in colour and (where the format has it) in alpha.
QImage pattern(const QSize &size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256, 40 + (x * 7 + y * 13) % 216));
    }
    return image.convertToFormat(format);
}

bool imageFormatPluginMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class PngCodecTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackAsWritten_data()
    {
        QTest::addColumn<QImage>("image");
        // Rows of 7 RGB pixels are padded in memory; the PNG's are not.
        QTest::newRow("opaque, padded rows") << pattern({7, 5}, QImage::Format_RGB32);
        QTest::newRow("translucent") << pattern({6, 4}, QImage::Format_ARGB32);
        // What a widget's grab gives.
        QTest::newRow("premultiplied") << pattern({9, 3}, QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("one pixel") << pattern({1, 1}, QImage::Format_ARGB32);
    }

    void readsBackAsWritten()
    {
        QFETCH(QImage, image);
        const QByteArray bytes = encodePng(image);
        QVERIFY(!bytes.isEmpty());
        const QImage read = decodePng(bytes);
        QCOMPARE(read.size(), image.size());
        QCOMPARE(read.hasAlphaChannel(), image.hasAlphaChannel());
        // The PNG says its pixels are sRGB, which they are on screen.
        QImage expected = image.convertToFormat(QImage::Format_RGBA8888);
        expected.setColorSpace(QColorSpace::SRgb);
        QCOMPARE(read.convertToFormat(QImage::Format_RGBA8888), expected);
        // Qt's own writer, or its reader left to guess, would have loaded every plugin by now.
        QVERIFY(!imageFormatPluginMapped());
    }

    void nothingToReadOrWrite()
    {
        QVERIFY(encodePng(QImage()).isEmpty());
        QVERIFY(decodePng(QByteArray()).isNull());
        QVERIFY(decodePng(QByteArray("\xff\xd8\xff\xe0 not a PNG")).isNull());
    }
};

QTEST_GUILESS_MAIN(PngCodecTest)
#include "tst_png_codec.moc"
