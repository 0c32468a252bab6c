// Every linear encoder and the Code 128 component over arbitrary bytes: the first byte picks
// the resolution and unit, the rest is the value. Encode, Fit and the layout must never crash.
#include "encoders/linear/LinearFactory.h"
#include "encoders/linear/TZelvok1D.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace kalvora::encoders;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);
    const double dpis[] = {203, 300, 600, 0, -1};
    for (int s = 0; s < LinearSymbologyCount; ++s) {
        auto encoder = CreateLinearEncoder(static_cast<LinearSymbology>(s));
        encoder->Kod = value;
        encoder->XDpi = dpis[data[0] % 5];
        encoder->Birim = static_cast<BirimTipi>((data[0] >> 3) % 4);
        encoder->Ratio = 1 + (data[0] >> 5);
        std::array<float, 2> fitted{};
        encoder->Fit(fitted, 40);
        std::string pattern;
        if (encoder->Encode(pattern))
            encoder->Layout(pattern);
    }
    TZelvok1D component;
    component.Data = value;
    component.Elements();
    return 0;
}
