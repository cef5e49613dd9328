#include "platform/png_codec.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <png.h>

QByteArray encodePng(const QImage &image)
{
    if (image.isNull())
        return {};
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = png_uint_32(pixels.width());
    description.height = png_uint_32(pixels.height());
    description.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const auto rowStride = png_int_32(pixels.bytesPerLine()); // in 8-bit components, so in bytes
    // Room for the worst case, so the pixels are compressed once.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(description);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!png_image_write_to_memory(&description, bytes.data(), &size, 0, pixels.constBits(), rowStride, nullptr))
        return {};
    bytes.truncate(qsizetype(size));
    bytes.squeeze();
    return bytes;
}

QImage decodePng(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
