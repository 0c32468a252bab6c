/*
 * Writes an image as a minimal TIFF by hand: an 8-byte header, one IFD of twelve entries, then the
 * out-of-line values and the pixel strip, in exactly the order the offset constants assume.
 * LittleEndian appends integers and IFD entries to one growing buffer.
 */
#include "designer/export/TiffWriter.h"

#include <QtEndian>

#include <cmath>

namespace kalvora::app {

namespace {

enum TiffType : quint16 { Short = 3, Long = 4, Rational = 5 };

constexpr int EntryCount = 12;
constexpr int IfdOffset = 8;
// Count, twelve 12-byte entries and the next-IFD link make 150 bytes, so the extra values start at
// 158, the rationals at 164 and 172, and the pixels at 180.
constexpr int IfdSize = 2 + EntryCount * 12 + 4;
constexpr int BitsOffset = IfdOffset + IfdSize;   // three SHORTs of 8
constexpr int XResolutionOffset = BitsOffset + 6; // RATIONAL
constexpr int YResolutionOffset = XResolutionOffset + 8;
constexpr int PixelOffset = YResolutionOffset + 8;

class LittleEndian {
public:
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    // One IFD entry; a SHORT value sits in the low half of the value field.
    void entry(quint16 tag, TiffType type, quint32 count, quint32 value)
    {
        u16(tag);
        u16(type);
        u32(count);
        // A single SHORT is padded to fill the four-byte value field; anything else goes in as a
        // full 32-bit value or offset.
        if (type == Short && count == 1) {
            u16(quint16(value));
            u16(0);
        } else {
            u32(value);
        }
    }
    QByteArray bytes;
};

} // namespace

QByteArray tiffBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const quint32 width = quint32(rgb.width()), height = quint32(rgb.height());
    const quint32 rowBytes = width * 3;
    // Dots per meter to dots per inch, e.g. 3780 gives 96.01, rounded to 96; the X value serves
    // both resolutions.
    const quint32 dpi = quint32(std::lround(image.dotsPerMeterX() * 0.0254));
    LittleEndian out;
    out.bytes.append("II*\0", 4);
    out.u32(IfdOffset);
    out.u16(EntryCount);
    out.entry(256, Long, 1, width);                 // ImageWidth
    out.entry(257, Long, 1, height);                // ImageLength
    // Three SHORTs need six bytes, more than the value field holds, so the entry points at
    // BitsOffset.
    out.entry(258, Short, 3, BitsOffset);           // BitsPerSample
    out.entry(259, Short, 1, 1);                    // Compression: none
    out.entry(262, Short, 1, 2);                    // PhotometricInterpretation: RGB
    out.entry(273, Long, 1, PixelOffset);           // StripOffsets
    out.entry(277, Short, 1, 3);                    // SamplesPerPixel
    out.entry(278, Long, 1, height);                // RowsPerStrip
    out.entry(279, Long, 1, rowBytes * height);     // StripByteCounts
    out.entry(282, Rational, 1, XResolutionOffset); // XResolution
    out.entry(283, Rational, 1, YResolutionOffset); // YResolution
    out.entry(296, Short, 1, 2);                    // ResolutionUnit: inch
    out.u32(0);                                     // no further IFD
    for (int i = 0; i < 3; ++i)
        out.u16(8);
    for (int i = 0; i < 2; ++i) {
        out.u32(dpi);
        out.u32(1);
    }
    for (int y = 0; y < rgb.height(); ++y)
        out.bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rowBytes));
    return out.bytes;
}

} // namespace kalvora::app
