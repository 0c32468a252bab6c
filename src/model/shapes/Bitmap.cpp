/*
 * Writes images as uncompressed 24-bit BMP files built byte by byte in little-endian order, so the
 * output does not depend on the host's byte order. bitmapPicture wraps those bytes as a bitmap
 * picture. placeholderBitmap paints a 16 x 16 picture pixel by pixel once and keeps it in a
 * function-local static.
 */
#include "model/shapes/Bitmap.h"

#include <QtEndian>

namespace kalvora {

namespace {

template <class T> void appendLittle(QByteArray& out, T v)
{
    char buf[sizeof(T)];
    // qToLittleEndian writes the value's bytes low byte first on any host.
    qToLittleEndian(v, buf);
    out.append(buf, sizeof(T));
}

QByteArray bmpHeaders(int width, int height, quint32 pixelBytes, int dotsX, int dotsY)
{
    QByteArray out;
    out.append("BM");
    // A 14-byte file header and a 40-byte info header come before the pixels.
    appendLittle<quint32>(out, 14 + 40 + pixelBytes); // file size
    appendLittle<quint32>(out, 0);                    // reserved
    appendLittle<quint32>(out, 14 + 40);              // offset of the pixels
    appendLittle<quint32>(out, 40);                   // info header size
    appendLittle<qint32>(out, width);
    appendLittle<qint32>(out, height);
    appendLittle<quint16>(out, 1);  // planes
    appendLittle<quint16>(out, 24); // bits per pixel
    appendLittle<quint32>(out, 0);  // no compression
    appendLittle<quint32>(out, pixelBytes);
    appendLittle<qint32>(out, dotsX);
    appendLittle<qint32>(out, dotsY);
    appendLittle<quint32>(out, 0); // colours used
    appendLittle<quint32>(out, 0); // important colours
    return out;
}

// The placeholder's colour at (x, y) of a 16 x 16 picture: a framed landscape with a sun.
QRgb placeholderPixel(int x, int y)
{
    if (x == 0 || y == 0 || x == 15 || y == 15)
        return qRgb(0x40, 0x40, 0x40);
    const int sx = x - 10, sy = y - 5;
    // Pixels within a squared distance of 5 from (10, 5) form the sun.
    if (sx * sx + sy * sy <= 5)
        return qRgb(0xFF, 0xD0, 0x20);
    // A hill whose edge is highest at x 7 and 8, where 11 - 3 = 8, and lower toward the sides: at
    // x 4 the green starts at row 11 - 2 = 9.
    if (y >= 11 - (x < 8 ? x / 2 : (15 - x) / 2))
        return qRgb(0x30, 0xA0, 0x40);
    return qRgb(0x90, 0xC8, 0xF0);
}

} // namespace

QByteArray encodeBmp(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // BMP rows are padded to a multiple of 4 bytes. Example: width 5 gives 15 bytes, and (15 + 3)
    // & ~3 = 16, so one pad byte.
    const int stride = (rgb.width() * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(stride) * quint32(rgb.height());
    QByteArray out = bmpHeaders(rgb.width(), rgb.height(), pixelBytes, rgb.dotsPerMeterX(), rgb.dotsPerMeterY());
    out.reserve(out.size() + qsizetype(pixelBytes));
    // A positive height in the header means the bottom row is stored first, so rows are walked
    // from last to first.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Bytes are stored in blue, green, red order; the fourth byte of each RGB32 pixel is
            // dropped.
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        out.append(QByteArray(stride - rgb.width() * 3, '\0'));
    }
    return out;
}

Picture bitmapPicture(const QImage& image)
{
    if (image.isNull())
        return Picture::fromBitmapData(QByteArray(4, '\0'));
    return Picture::fromFileImage(encodeBmp(image));
}

Picture placeholderBitmap()
{
    // The lambda runs only on the first call. Every later call returns a copy of the same picture.
    static const Picture placeholder = [] {
        QImage image(16, 16, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780); // 96 dpi
        image.setDotsPerMeterY(3780);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                image.setPixel(x, y, placeholderPixel(x, y));
        return bitmapPicture(image);
    }();
    return placeholder;
}

} // namespace kalvora
