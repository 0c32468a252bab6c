#pragma once
// Reference symbols from libzint for the barcode suites: the module matrix zint makes for the
// given symbology, options and bytes (DATA_MODE, no ECI), or an empty matrix when zint refuses.

#include "encoders/common/BitMatrix.h"

#include <zint.h>

#include <memory>
#include <string_view>

namespace kalvora::testing {

struct ZintOptions {
    int symbology;
    int option1 = -1;
    int option2 = 0;
    int option3 = 0;
};

inline encoders::BitMatrix zintMatrix(const ZintOptions& o, std::string_view bytes)
{
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    s->symbology = o.symbology;
    s->option_1 = o.option1;
    s->option_2 = o.option2;
    s->option_3 = o.option3;
    s->input_mode = DATA_MODE;
    const int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    if (rc >= ZINT_ERROR)
        return {};
    encoders::BitMatrix m(s->width, s->rows);
    for (int y = 0; y < s->rows; ++y)
        for (int x = 0; x < s->width; ++x)
            m.set(x, y, (s->encoded_data[y][x >> 3] >> (x & 7)) & 1);
    return m;
}

} // namespace kalvora::testing
