#include "designer/export/GifWriter.h"

#include <QtEndian>

namespace kalvora::app {

namespace {

constexpr int Levels = 6;      // per channel in the colour cube
constexpr int MinCodeSize = 8; // 256 palette entries
constexpr int ClearCode = 1 << MinCodeSize;
constexpr int EndCode = ClearCode + 1;
constexpr int CodeWidth = MinCodeSize + 1;
// Literal codes between two clear codes: the reader's table grows by one per code and must not
// reach 512, where it would widen its codes.
constexpr int CodesPerClear = (1 << CodeWidth) - EndCode - 4;

int level(int channel)
{
    return (channel * (Levels - 1) + 127) / 255;
}

int paletteIndex(QRgb pixel)
{
    return level(qRed(pixel)) * Levels * Levels + level(qGreen(pixel)) * Levels + level(qBlue(pixel));
}

void appendU16(QByteArray& out, quint16 value)
{
    char b[2];
    qToLittleEndian(value, b);
    out.append(b, 2);
}

// Codes packed least significant bit first, cut into sub-blocks of at most 255 bytes.
class CodeStream {
public:
    void put(int code)
    {
        m_bits |= quint32(code) << m_count;
        m_count += CodeWidth;
        while (m_count >= 8) {
            m_packed.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void finish(QByteArray& out)
    {
        if (m_count > 0)
            m_packed.append(char(m_bits & 0xFF));
        for (qsizetype at = 0; at < m_packed.size(); at += 255) {
            const qsizetype n = std::min<qsizetype>(255, m_packed.size() - at);
            out.append(char(n));
            out.append(m_packed.constData() + at, n);
        }
        out.append(char(0));
    }

private:
    QByteArray m_packed;
    quint32 m_bits = 0;
    int m_count = 0;
};

void appendPalette(QByteArray& out)
{
    for (int i = 0; i < 256; ++i) {
        const int r = i / (Levels * Levels), g = i / Levels % Levels, b = i % Levels;
        const bool inCube = i < Levels * Levels * Levels;
        for (int c : {r, g, b})
            out.append(char(inCube ? c * 255 / (Levels - 1) : 0));
    }
}

} // namespace

QByteArray gifBytes(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out("GIF87a");
    appendU16(out, quint16(rgb.width()));
    appendU16(out, quint16(rgb.height()));
    out.append(char(0xF7)); // global palette of 256 entries, 8 bits a channel
    out.append(char(0));    // background colour
    out.append(char(0));    // no aspect ratio
    appendPalette(out);
    out.append(',');
    appendU16(out, 0);
    appendU16(out, 0);
    appendU16(out, quint16(rgb.width()));
    appendU16(out, quint16(rgb.height()));
    out.append(char(0)); // no local palette, not interlaced
    out.append(char(MinCodeSize));
    CodeStream codes;
    int sinceClear = CodesPerClear;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (sinceClear == CodesPerClear) {
                codes.put(ClearCode);
                sinceClear = 0;
            }
            codes.put(paletteIndex(line[x]));
            ++sinceClear;
        }
    }
    codes.put(EndCode);
    codes.finish(out);
    out.append(';');
    return out;
}

} // namespace kalvora::app
