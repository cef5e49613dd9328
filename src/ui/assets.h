#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The asset catalogue: the application's own pictures, embedded as :/images/<name>.svg
// and asked for by their dotted names ("title.bg.selected").
namespace Assets {

bool exists(const QString &name);
// The name of the asset that `address` ("qrc:/images/emblem.world.boss.svg") points at, if any.
std::optional<QString> nameAt(const QUrl &address);
QStringList names();
// The size the picture was drawn at, in points; empty for an unknown name.
QSize naturalSize(const QString &name);
// The picture rendered at `size` points for a screen of `devicePixelRatio`, kept for
// the next call. An unknown name gives the "404" picture, so a view never stays blank.
QPixmap pixmap(const QString &name, const QSize &size, qreal devicePixelRatio = 1.0);
QPixmap pixmap(const QString &name, qreal devicePixelRatio = 1.0);

} // namespace Assets
