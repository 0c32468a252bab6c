/*
 * Turns a rendered picture into file bytes in the format named by the path's extension and writes
 * them out. pictureFormatFor maps the extension, pictureBytes renders SVG and PDF directly and
 * rasterises the rest, and writePictureFile checks the inputs and writes through QSaveFile. Every
 * failure is reported as false plus an optional message.
 */
#include "designer/export/PictureExport.h"

#include "designer/export/GifWriter.h"
#include "designer/export/TiffWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

namespace kalvora::app {

namespace {

struct FormatName {
    const char* extension;
    PictureFormat format;
};

// Both spellings of JPEG and TIFF map to the same format.
constexpr FormatName FormatNames[] = {
    {"bmp", PictureFormat::Bmp},  {"jpg", PictureFormat::Jpeg},  {"jpeg", PictureFormat::Jpeg},
    {"tif", PictureFormat::Tiff}, {"tiff", PictureFormat::Tiff}, {"gif", PictureFormat::Gif},
    {"png", PictureFormat::Png},  {"svg", PictureFormat::Svg},   {"pdf", PictureFormat::Pdf},
};

QByteArray qtImageBytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPG is saved at quality 95 and the other formats at the writer's default; a failed save
    // returns an empty array, which writePictureFile treats as a drawing failure.
    if (!image.save(&buffer, format, format == QByteArrayLiteral("JPG") ? 95 : -1))
        return {};
    return bytes;
}

QByteArray bitmapBytes(const QImage& image, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp: return qtImageBytes(image, "BMP");
    case PictureFormat::Jpeg: return qtImageBytes(image, "JPG");
    case PictureFormat::Png: return qtImageBytes(image, "PNG");
    case PictureFormat::Tiff: return tiffBytes(image);
    case PictureFormat::Gif: return gifBytes(image);
    // SVG and PDF are handled before this point in pictureBytes, so they only reach the default
    // case if called directly.
    default: return {};
    }
}

} // namespace

std::optional<PictureFormat> pictureFormatFor(const QString& path)
{
    // The suffix is lower-cased so "A.PNG" matches, and it is taken after the last dot, so
    // "x.tar.gz" gives "gz" and no match.
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const FormatName& name : FormatNames) {
        if (extension == QLatin1String(name.extension))
            return name.format;
    }
    return std::nullopt;
}

QByteArray pictureBytes(const PictureSource& source, PictureFormat format, const PictureOptions& options)
{
    // The vector formats skip rasterising: SVG takes the dpi, while PDF ignores both dpi and
    // smoothing.
    if (format == PictureFormat::Svg)
        return source.svg(options.dpi);
    if (format == PictureFormat::Pdf)
        return source.pdf();
    const QImage image = source.image(options.dpi, options.smooth);
    return image.isNull() ? QByteArray() : bitmapBytes(image, format);
}

bool writePictureFile(const PictureSource& source, const QString& path, const PictureOptions& options, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const std::optional<PictureFormat> format = pictureFormatFor(path);
    if (!format)
        return fail(QStringLiteral("unknown picture type: %1").arg(QFileInfo(path).suffix()));
    // The resolution is checked before any rendering, so a dpi of 0 or 10000 fails at once without
    // drawing.
    if (options.dpi < 1 || options.dpi > 9600)
        return fail(QStringLiteral("resolution out of range: %1 dpi").arg(options.dpi));
    const QByteArray bytes = pictureBytes(source, *format, options);
    if (bytes.isEmpty())
        return fail(QStringLiteral("the picture could not be drawn"));
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any existing file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace kalvora::app
