#include "support/loopback_http_server.h"
#include "support/temporary_settings.h"
#include "ui/remote_image.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray pictureBytes(const QColor &color, const char *format = "PNG")
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

CannedResponse picture(const QColor &color, int delayMs = 0)
{
    return CannedResponse{200, pictureBytes(color, "JPG"), "image/jpeg", false, delayMs};
}
} // namespace

class RemoteImageTest : public QObject {
    Q_OBJECT

private:
    LoopbackHttpServer *m_server = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    TemporarySettings *m_settings = nullptr;

    RemoteImageSources sources() { return {*m_network, m_settings->preferences()}; }

    std::unique_ptr<RemoteImage> load(const QString &url, ImageCacheMode mode)
    {
        return std::unique_ptr<RemoteImage>(loadRemoteImage(sources(), QStringLiteral("404"), url, mode));
    }

    // Loads and waits until the download, if one was started, has been handled.
    std::unique_ptr<RemoteImage> loadAndSettle(const QString &url, ImageCacheMode mode)
    {
        QSignalSpy finished(m_network, &QNetworkAccessManager::finished);
        auto image = load(url, mode);
        if (image->isFallback())
            finished.wait(5000);
        return image;
    }

    QString address(const char *path) { return m_server->url(QString::fromLatin1(path)).toString(); }

private slots:
    void init()
    {
        m_server = new LoopbackHttpServer;
        m_network = new QNetworkAccessManager;
        m_settings = new TemporarySettings;
    }

    void cleanup()
    {
        delete m_settings;
        delete m_network;
        delete m_server;
    }

    void processCacheDownloadsOncePerProcess()
    {
        m_server->serve("/bestiary/wurm.jpg", picture(Qt::red));
        const QString url = address("/bestiary/wurm.jpg");

        const auto first = load(url, ImageCacheMode::Process);
        QVERIFY(first->isFallback()); // the view is not held up by the download
        QSignalSpy arrived(first.get(), &RemoteImage::arrived);
        QVERIFY(arrived.wait(5000));
        QVERIFY(!first->isFallback());
        QCOMPARE(first->picture().pixelColor(4, 4).red() > 200, true);

        const auto second = load(url, ImageCacheMode::Process);
        QVERIFY(!second->isFallback()); // at once, from memory
        QCOMPARE(m_server->requests().size(), 1);
        QVERIFY(m_settings->preferences().data(url).isEmpty());
    }

    void persistentCacheSurvivesARestart()
    {
        m_server->serve("/events/tequatl.jpg", picture(Qt::green));
        const QString url = address("/events/tequatl.jpg");
        QVERIFY(!loadAndSettle(url, ImageCacheMode::Persistent)->isFallback());
        QVERIFY(m_settings->preferences().data(url).startsWith("\x89PNG")); // the decoded picture, as PNG

        m_settings->reopen();
        const auto again = load(url, ImageCacheMode::Persistent);
        QVERIFY(!again->isFallback());
        QVERIFY(again->picture().pixelColor(4, 4).green() > 200);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void uncachedDownloadsEveryTimeAndStoresNothing()
    {
        m_server->serve("/events/shatterer.jpg", picture(Qt::blue));
        const QString url = address("/events/shatterer.jpg");
        QVERIFY(!loadAndSettle(url, ImageCacheMode::None)->isFallback());
        QVERIFY(!loadAndSettle(url, ImageCacheMode::None)->isFallback());
        QCOMPARE(m_server->requests().size(), 2);
        QVERIFY(m_settings->preferences().data(url).isEmpty());
        QVERIFY(load(url, ImageCacheMode::Process)->isFallback());
    }

    void failedDownloadsShowTheFallbackAndStoreNothing_data()
    {
        QTest::addColumn<CannedResponse>("response");
        QTest::addColumn<int>("mode");
        for (const auto &[name, mode] : {std::pair{"persistent", ImageCacheMode::Persistent},
                                         std::pair{"process", ImageCacheMode::Process}}) {
            QTest::addRow("not found, %s", name) << CannedResponse{404, "{}", "application/json", false, 0} << int(mode);
            QTest::addRow("server error, %s", name) << CannedResponse{502, "<html>", "text/html", false, 0} << int(mode);
            QTest::addRow("dropped connection, %s", name) << CannedResponse{200, {}, "image/png", true, 0} << int(mode);
            QTest::addRow("not a picture, %s", name) << CannedResponse{200, "hello", "image/png", false, 0} << int(mode);
        }
    }

    void failedDownloadsShowTheFallbackAndStoreNothing()
    {
        QFETCH(CannedResponse, response);
        QFETCH(int, mode);
        m_server->serve("/broken.png", response);
        const QString url = address("/broken.png") + QStringLiteral("?case=")
            + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(QTest::currentDataTag())));
        const auto cacheMode = ImageCacheMode(mode);

        QVERIFY(loadAndSettle(url, cacheMode)->isFallback());
        QVERIFY(m_settings->preferences().data(url).isEmpty());
        const qsizetype firstTry = m_server->requests().size(); // the network may retry a dropped one
        QVERIFY(firstTry > 0);
        QVERIFY(loadAndSettle(url, cacheMode)->isFallback());
        QVERIFY(m_server->requests().size() > firstTry); // a failure is tried again next time
    }

    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("a local file") << QStringLiteral("file://%1");
        QTest::newRow("a resource") << QStringLiteral("qrc:/images/check.svg");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/icon.png");
        QTest::newRow("no scheme") << QStringLiteral("/events/icon.png");
        QTest::newRow("not a URL") << QStringLiteral("http://exa mple.com/%zz");
        QTest::newRow("empty") << QString();
    }

    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, url);
        QTemporaryDir directory;
        const QString localPicture = directory.filePath(QStringLiteral("secret.png"));
        QFile file(localPicture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pictureBytes(Qt::yellow));
        file.close();
        if (url.contains(QLatin1String("%1")))
            url = url.arg(localPicture);

        for (const auto mode : {ImageCacheMode::Persistent, ImageCacheMode::Process, ImageCacheMode::None}) {
            const auto image = load(url, mode);
            QTest::qWait(50);
            QVERIFY(image->isFallback());
        }
        QVERIFY(m_server->requests().isEmpty());
    }

    // The embedded schedule's emblems: the application's own pictures, nothing else embedded.
    void ownPicturesShowWithoutTheNetwork_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an emblem") << "qrc:/images/emblem.world.boss.svg" << "emblem.world.boss";
        QTest::newRow("an unknown picture") << "qrc:/images/emblem.unknown.svg" << "404";
        QTest::newRow("another embedded file") << "qrc:/documents/events.json" << "404";
        QTest::newRow("out of the folder") << "qrc:/images/../documents/events.svg" << "404";
        QTest::newRow("with a host") << "qrc://images/emblem.world.boss.svg" << "404";
    }

    void ownPicturesShowWithoutTheNetwork()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(load(url, ImageCacheMode::Persistent)->fallbackName(), shown);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(m_settings->preferences().data(url).isEmpty());
    }

    void anAbsentUrlShowsTheFallback()
    {
        const auto image = loadRemoteImage(sources(), QStringLiteral("404"), std::nullopt, ImageCacheMode::Process);
        QVERIFY(image->isFallback());
        QCOMPARE(image->pixmap({40, 40}).toImage(), loadRemoteImage(sources(), "404", {}, ImageCacheMode::None)->pixmap({40, 40}).toImage());
        delete image;
    }

    void undecodableCachedBytesAreReplacedByAFreshDownload()
    {
        m_server->serve("/events/karka.jpg", picture(Qt::red));
        const QString url = address("/events/karka.jpg");
        QVERIFY(m_settings->preferences().setData(url, "not a picture"));

        const auto image = load(url, ImageCacheMode::Persistent);
        QVERIFY(image->isFallback());
        QSignalSpy arrived(image.get(), &RemoteImage::arrived);
        QVERIFY(arrived.wait(5000));
        QVERIFY(m_settings->preferences().data(url).startsWith("\x89PNG"));
    }

    void viewsAskingAtOnceShareOneDownload()
    {
        m_server->serve("/bestiary/shared.jpg", picture(Qt::red, 100));
        const QString url = address("/bestiary/shared.jpg");
        const auto first = load(url, ImageCacheMode::Process);
        const auto second = load(url, ImageCacheMode::Process);
        QSignalSpy firstArrived(first.get(), &RemoteImage::arrived);
        QSignalSpy secondArrived(second.get(), &RemoteImage::arrived);
        QVERIFY(firstArrived.wait(5000));
        QTRY_COMPARE(secondArrived.size(), 1);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void aViewGoneBeforeTheArrivalStillFillsTheCache()
    {
        m_server->serve("/events/gone.jpg", picture(Qt::red, 50));
        const QString url = address("/events/gone.jpg");
        QSignalSpy finished(m_network, &QNetworkAccessManager::finished);
        load(url, ImageCacheMode::Persistent).reset();
        QVERIFY(finished.wait(5000));
        QTRY_VERIFY(!m_settings->preferences().data(url).isEmpty());
    }
};

QTEST_MAIN(RemoteImageTest)
#include "tst_remote_image.moc"
