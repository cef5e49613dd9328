#pragma once

#include <QByteArray>

class QImage;

// PNG both ways without Qt's image format plugins. Qt's writer loads every plugin it has
// before it writes, and so does its reader unless told the format and not to guess; once
// loaded, they stay mapped for the rest of the run.

// The image's PNG bytes, written by libpng; empty for a null image or a failed write.
QByteArray encodePng(const QImage &image);

// The picture in PNG bytes, read by Qt's built-in reader; null when they are no PNG.
QImage decodePng(const QByteArray &bytes);
