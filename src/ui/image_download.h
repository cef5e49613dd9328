#pragma once

#include "ui/remote_image.h"

#include <QPointer>
#include <QUrl>

class QNetworkReply;

// One download of a picture, shared by every view that asks for the same cached URL
// while it runs. On success it stores the picture's PNG bytes under its cache mode.
class ImageDownload : public QObject {
    Q_OBJECT
public:
    // The running download for `url`, or a new one; uncached requests always start anew.
    // `address` is the URL as the document gave it: the key the picture is kept under.
    static ImageDownload *start(const RemoteImageSources &sources, const QString &address, ImageCacheMode mode);

    // Pictures come only from the web, never from a local file or another scheme.
    static bool isWebAddress(const QUrl &url);

    // A picture from its bytes. PNG goes straight to Qt's built-in reader: left to guess the
    // format, Qt loads every image format plugin first, and they stay loaded.
    static QImage decode(const QByteArray &bytes);

    // The bytes kept for `url` under `mode`; empty when there are none.
    static QByteArray cached(Preferences &preferences, const QString &address, ImageCacheMode mode);

signals:
    void finished(const QImage &picture); // null on failure

private:
    ImageDownload(const RemoteImageSources &sources, const QString &address, ImageCacheMode mode);
    void complete(QNetworkReply *reply);
    void store(const QImage &picture);

    QPointer<Preferences> m_preferences;
    QString m_address;
    ImageCacheMode m_mode;
};
