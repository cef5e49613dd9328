#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <optional>

class Preferences;
class QNetworkAccessManager;

// Where downloaded pictures are kept: in the settings store under the URL itself, so they
// survive a restart; in a map for the life of the process; or nowhere.
enum class ImageCacheMode { Persistent = 0, Process = 1, None = 2 };

// What loadRemoteImage fetches with and stores into.
struct RemoteImageSources {
    QNetworkAccessManager &network;
    Preferences &preferences;
};

// The image of one view: the downloaded picture once there is one, the fallback asset
// until then. `arrived` tells the view to repaint.
class RemoteImage : public QObject {
    Q_OBJECT
public:
    explicit RemoteImage(const QString &fallbackName, QObject *parent = nullptr);

    QString fallbackName() const { return m_fallbackName; }
    bool isFallback() const { return m_picture.isNull(); }
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    // The picture fitted into `size` points, keeping its aspect ratio; else the fallback.
    QPixmap pixmap(const QSize &size, qreal devicePixelRatio = 1.0) const;

signals:
    void arrived();

private:
    QString m_fallbackName;
    QImage m_picture;
    mutable QPixmap m_scaled;
};

// The image for `url`: a cached picture at once, without the network; otherwise the
// fallback, and the picture replaces it when its download arrives. Only http and https
// URLs are fetched. A failed download leaves the fallback and stores nothing, so the
// next request tries again. The address of one of the application's own pictures
// (qrc:/images/<name>.svg) shows that asset in place of the fallback, without the network.
RemoteImage *loadRemoteImage(const RemoteImageSources &sources, const QString &fallbackName,
                             const std::optional<QString> &url, ImageCacheMode mode, QObject *parent = nullptr);
