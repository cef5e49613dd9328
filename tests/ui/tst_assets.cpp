#include "ui/assets.h"

#include <QImage>
#include <QTest>

namespace {
// Every picture a view asks for by name.
const QStringList catalogue{
    "404", "reward", "luck.blue", "achievement", "collection", "waypoint", "watch", "watch.active",
    "achievement.lock", "back", "content.bg", "content.bg.full", "title.bg", "title.bg.selected", "close",
    "close.selected", "close.bg", "kettlewick", "icon.top", "home.selected", "timer", "translator",
    "bestiary.selected", "globe", "support.selected", "options.selected", "check", "ink_stain", "keybind.popup",
    "keybind.field", "icon.wiki", "icon.youtube", "icon.google", "checkmark", "square.and.pencil"};

int visiblePixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) > 32;
    return count;
}
} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void everyNamedPictureRenders_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : catalogue)
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyNamedPictureRenders()
    {
        QFETCH(QString, name);
        QVERIFY(Assets::exists(name));
        const QSize natural = Assets::naturalSize(name);
        QVERIFY(!natural.isEmpty());
        const QPixmap picture = Assets::pixmap(name, 2.0);
        QCOMPARE(picture.deviceIndependentSize().toSize(), natural);
        QCOMPARE(picture.size(), natural * 2);
        QVERIFY(visiblePixels(picture.toImage()) > picture.width() * picture.height() / 20);
    }

    void anUnknownNameShowsTheMissingPicture()
    {
        QVERIFY(!Assets::exists(QStringLiteral("no.such.asset")));
        QCOMPARE(Assets::pixmap(QStringLiteral("no.such.asset"), {40, 40}).toImage(),
                 Assets::pixmap(QStringLiteral("404"), {40, 40}).toImage());
    }
};

QTEST_MAIN(AssetsTest)
#include "tst_assets.moc"
