#include "ui/image_download.h"

#include "app/preferences.h"
#include "platform/png_codec.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {
constexpr int transferTimeoutMs = 60000;

// The process-wide picture map of cache mode 1; never cleared.
QHash<QString, QByteArray> &processCache()
{
    static QHash<QString, QByteArray> cache;
    return cache;
}

QHash<QString, ImageDownload *> &running()
{
    static QHash<QString, ImageDownload *> downloads;
    return downloads;
}

QString runningKey(const QString &address, ImageCacheMode mode)
{
    return QString::number(int(mode)) + QLatin1Char(' ') + address;
}

} // namespace

QImage ImageDownload::decode(const QByteArray &bytes)
{
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(pngSignature) ? decodePng(bytes) : QImage::fromData(bytes);
}

bool ImageDownload::isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

ImageDownload *ImageDownload::start(const RemoteImageSources &sources, const QString &address, ImageCacheMode mode)
{
    if (mode == ImageCacheMode::None)
        return new ImageDownload(sources, address, mode);
    const QString key = runningKey(address, mode);
    ImageDownload *&download = running()[key];
    if (!download)
        download = new ImageDownload(sources, address, mode);
    return download;
}

QByteArray ImageDownload::cached(Preferences &preferences, const QString &address, ImageCacheMode mode)
{
    switch (mode) {
    case ImageCacheMode::Persistent:
        return preferences.data(address);
    case ImageCacheMode::Process:
        return processCache().value(address);
    case ImageCacheMode::None:
        break;
    }
    return {};
}

ImageDownload::ImageDownload(const RemoteImageSources &sources, const QString &address, ImageCacheMode mode)
    : m_preferences(&sources.preferences), m_address(address), m_mode(mode)
{
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = sources.network.get(request);
    // The reply is the context: the picture is stored even when every view has gone.
    connect(reply, &QNetworkReply::finished, reply, [this, reply] { complete(reply); });
}

void ImageDownload::complete(QNetworkReply *reply)
{
    QImage picture;
    // A redirect must not lead a remote document's URL to anything but the web.
    if (reply->error() == QNetworkReply::NoError && isWebAddress(reply->url()))
        picture = decode(reply->readAll());
    reply->deleteLater();
    // Done: a view that asks from now on starts afresh instead of waiting on this one.
    const QString key = runningKey(m_address, m_mode);
    if (running().value(key) == this)
        running().remove(key);
    if (!picture.isNull())
        store(picture);
    emit finished(picture);
    deleteLater();
}

void ImageDownload::store(const QImage &picture)
{
    const QByteArray bytes = encodePng(picture);
    switch (m_mode) {
    case ImageCacheMode::Persistent:
        if (!m_preferences)
            return;
        bytes.isEmpty() ? m_preferences->remove(m_address) : m_preferences->setData(m_address, bytes);
        return;
    case ImageCacheMode::Process:
        bytes.isEmpty() ? void(processCache().remove(m_address)) : void(processCache().insert(m_address, bytes));
        return;
    case ImageCacheMode::None:
        return;
    }
}
