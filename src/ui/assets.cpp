#include "ui/assets.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace Assets {

namespace {
const QString missing = QStringLiteral("404");

QString pathOf(const QString &name)
{
    return QStringLiteral(":/images/%1.svg").arg(name);
}
} // namespace

bool exists(const QString &name)
{
    return QFile::exists(pathOf(name));
}

std::optional<QString> nameAt(const QUrl &address)
{
    static const QString folder = QStringLiteral("/images/");
    static const QString extension = QStringLiteral(".svg");
    const QString path = address.path();
    if (address.scheme() != QLatin1String("qrc") || !address.host().isEmpty() || !path.startsWith(folder)
        || !path.endsWith(extension))
        return std::nullopt;
    const QString name = path.mid(folder.size(), path.size() - folder.size() - extension.size());
    if (name.contains(QLatin1Char('/')) || !exists(name))
        return std::nullopt;
    return name;
}

QStringList names()
{
    QStringList result;
    const QStringList files = QDir(QStringLiteral(":/images")).entryList({QStringLiteral("*.svg")}, QDir::Files,
                                                                          QDir::Name);
    for (const QString &file : files)
        result << file.chopped(4);
    return result;
}

QSize naturalSize(const QString &name)
{
    if (!exists(name))
        return {};
    return QSvgRenderer(pathOf(name)).defaultSize();
}

QPixmap pixmap(const QString &name, const QSize &size, qreal devicePixelRatio)
{
    const QString shown = exists(name) ? name : missing;
    const QString key = QStringLiteral("kw.asset.%1.%2x%3@%4")
                            .arg(shown)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(pathOf(shown));
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap pixmap(const QString &name, qreal devicePixelRatio)
{
    const QSize size = naturalSize(name);
    return pixmap(name, size.isEmpty() ? naturalSize(missing) : size, devicePixelRatio);
}

} // namespace Assets
