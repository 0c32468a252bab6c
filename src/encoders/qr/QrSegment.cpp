#include "encoders/qr/QrSegment.h"

#include <algorithm>
#include <string_view>

namespace kalvora::encoders {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int alphanumericValue(char c)
{
    return qrAlphanumericValue(static_cast<unsigned char>(c));
}

// Appends bits most significant first to a codeword list in the making.
class BitWriter {
public:
    void put(int value, int width)
    {
        for (int i = width - 1; i >= 0; --i) {
            if (bits_ % 8 == 0)
                bytes_.push_back(0);
            if ((value >> i) & 1)
                bytes_.back() |= 0x80 >> (bits_ % 8);
            ++bits_;
        }
    }
    long bits() const { return bits_; }
    std::vector<int> take() { return std::move(bytes_); }

private:
    std::vector<int> bytes_;
    long bits_ = 0;
};

} // namespace

QrMode chooseQrMode(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), isDigit))
        return QrMode::Numeric;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return alphanumericValue(c) >= 0; }))
        return QrMode::Alphanumeric;
    return QrMode::Byte;
}

long qrSegmentBits(QrMode mode, std::size_t count, int version)
{
    const long n = long(count);
    long data = 0;
    switch (mode) {
    case QrMode::Numeric: data = n / 3 * 10 + (n % 3 == 2 ? 7 : n % 3 == 1 ? 4 : 0); break;
    case QrMode::Alphanumeric: data = n / 2 * 11 + (n % 2) * 6; break;
    default: data = n * 8; break; // byte mode: this encoder never chooses Kanji
    }
    return 4 + qrCountWidth(mode, version) + data;
}

std::optional<int> chooseQrVersion(std::string_view bytes, QrMode mode, QrLevel level, int firstVersion)
{
    for (int v = firstVersion == 0 ? 1 : firstVersion; v <= kQrMaxVersion; ++v) {
        const long capacity = 8L * qrBlockLayout(v, level).dataCodewords();
        if (qrSegmentBits(mode, bytes.size(), v) <= capacity)
            return v;
    }
    return std::nullopt;
}

std::vector<int> qrDataCodewords(std::string_view bytes, QrMode mode, int version, QrLevel level)
{
    const long capacity = 8L * qrBlockLayout(version, level).dataCodewords();
    BitWriter out;
    auto put = [&out](int value, int width) { out.put(value, width); };
    out.put(qrModeIndicator(mode), 4);
    out.put(int(bytes.size()), qrCountWidth(mode, version));
    switch (mode) {
    case QrMode::Numeric: qrNumericBits(bytes, put); break;
    case QrMode::Alphanumeric: qrAlphanumericBits(bytes, put); break;
    default: // byte mode
        for (char c : bytes)
            out.put(static_cast<unsigned char>(c), 8);
        break;
    }
    out.put(0, int(std::min<long>(kQrTerminatorBits, capacity - out.bits())));
    out.put(0, int((8 - out.bits() % 8) % 8));
    std::vector<int> codewords = out.take();
    for (std::size_t i = 0; long(codewords.size()) * 8 < capacity; ++i)
        codewords.push_back(kQrPadCodewords[i % 2]);
    return codewords;
}

} // namespace kalvora::encoders
