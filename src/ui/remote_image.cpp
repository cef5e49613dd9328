#include "ui/remote_image.h"

#include "ui/assets.h"
#include "ui/image_download.h"

#include <QUrl>

RemoteImage::RemoteImage(const QString &fallbackName, QObject *parent)
    : QObject(parent), m_fallbackName(fallbackName)
{
}

void RemoteImage::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_scaled = {};
    emit arrived();
}

QPixmap RemoteImage::pixmap(const QSize &size, qreal devicePixelRatio) const
{
    if (m_picture.isNull())
        return Assets::pixmap(m_fallbackName, size, devicePixelRatio);
    const QSize pixels = size * devicePixelRatio;
    const QSize fitted = m_picture.size().scaled(pixels, Qt::KeepAspectRatio);
    if (m_scaled.size() != fitted || m_scaled.devicePixelRatio() != devicePixelRatio) {
        m_scaled = QPixmap::fromImage(m_picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(devicePixelRatio);
    }
    return m_scaled;
}

RemoteImage *loadRemoteImage(const RemoteImageSources &sources, const QString &fallbackName,
                             const std::optional<QString> &url, ImageCacheMode mode, QObject *parent)
{
    if (!url || url->isEmpty())
        return new RemoteImage(fallbackName, parent);
    const QUrl address(*url, QUrl::StrictMode);
    // The embedded documents name the application's own emblems; they show at once, drawn
    // at the view's size.
    if (const std::optional<QString> asset = Assets::nameAt(address))
        return new RemoteImage(*asset, parent);
    auto *image = new RemoteImage(fallbackName, parent);
    // URLs come from downloaded documents: nothing but the web, never a local file.
    if (!ImageDownload::isWebAddress(address))
        return image;

    const QImage cached = ImageDownload::decode(ImageDownload::cached(sources.preferences, *url, mode));
    if (!cached.isNull()) {
        image->setPicture(cached);
        return image;
    }
    // Nothing kept, or kept bytes that do not decode: the fallback shows until a fresh
    // download replaces the entry.
    ImageDownload *download = ImageDownload::start(sources, *url, mode);
    QObject::connect(download, &ImageDownload::finished, image, [image](const QImage &picture) {
        if (!picture.isNull())
            image->setPicture(picture);
    });
    return image;
}
