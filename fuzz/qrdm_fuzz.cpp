// Feeds arbitrary text and settings to the QR Code and Data Matrix encoders: whatever they get,
// they must draw inside the square they are given, or nothing.
#include "encoders/datamatrix/TDataMatrix.h"
#include "encoders/qr/TBarkodQrcode.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace kalvora::encoders;

class BoundsSink : public ModuleSink {
public:
    explicit BoundsSink(double side) : side_(side) {}
    void fillModule(double x, double y, double side) override
    {
        if (x < 0 || y < 0 || x + side > side_ * 1.000001 || y + side > side_ * 1.000001)
            std::abort();
    }

private:
    double side_;
};

// Settings from the first four bytes, text from the rest (two bytes a UTF-16 code unit).
struct Input {
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
    std::u16string text;
};

Input split(const uint8_t* data, size_t size)
{
    Input in;
    if (size >= 4) {
        in.a = data[0];
        in.b = data[1];
        in.c = data[2];
        in.d = data[3];
        data += 4;
        size -= 4;
    }
    const bool wide = in.a & 0x80;
    for (size_t i = 0; i < size; i += wide ? 2 : 1)
        in.text += wide && i + 1 < size ? char16_t(data[i] | data[i + 1] << 8) : char16_t(data[i]);
    return in;
}

void qr(const Input& in)
{
    TBarkodQrcode qr;
    qr.setKarakterSet(TKarakterSet(in.a & 3));
    qr.SetMask(in.b % 10);
    qr.SetVersion(in.c % 42);
    qr.SetLevel(in.d % 5);
    qr.setData(in.text);
    BoundsSink sink(25);
    qr.DrawSymbol(sink, 40, 25);
}

void dataMatrix(const Input& in)
{
    TDataMatrix dm;
    dm.SetData(in.text);
    dm.SetMode(enumMode(in.b % 6));
    dm.SetSize(in.c);
    BoundsSink sink(30);
    dm.DrawSymbol(sink, 30);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input in = split(data, size);
    if (in.a & 0x40)
        dataMatrix(in);
    else
        qr(in);
    return 0;
}
