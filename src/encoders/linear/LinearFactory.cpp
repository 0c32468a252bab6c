/*
 * Maps each LinearSymbology to a newly allocated encoder, and the caller owns it. Each constructor
 * sets its own default value and sizes. The JAN forms and TBarkodCode93Ext are the base classes
 * with one flag changed.
 */
#include "encoders/linear/LinearFactory.h"

#include "encoders/linear/Codabar.h"
#include "encoders/linear/Code11.h"
#include "encoders/linear/Code128.h"
#include "encoders/linear/Code39.h"
#include "encoders/linear/Code93.h"
#include "encoders/linear/EanJan.h"
#include "encoders/linear/TwoOfFive.h"
#include "encoders/linear/Upc.h"
#include "encoders/linear/UpcAddOn.h"

namespace kalvora::encoders {

std::unique_ptr<TAnaBarkod> CreateLinearEncoder(LinearSymbology symbology)
{
    using S = LinearSymbology;
    // Every enumerator returns from its own case, so control passes the switch only for a value
    // outside the 21 enumerators, such as a cast ordinal of 21.
    switch (symbology) {
    case S::EAN13: return std::make_unique<TBarkodEAN13>();
    case S::EAN8: return std::make_unique<TBarkodEAN8>();
    case S::CODE128: return std::make_unique<TBarkodCode128>();
    case S::CODE128A: return std::make_unique<TBarkodCode128A>();
    case S::CODE128B: return std::make_unique<TBarkodCode128B>();
    case S::CODE128C: return std::make_unique<TBarkodCode128C>();
    case S::CODE39: return std::make_unique<TBarkodCode39>();
    case S::CODE39EXT: return std::make_unique<TBarkodCode39Ext>();
    case S::CODE93: return std::make_unique<TBarkodCode93>();
    // Only Tipi differs from CODE93: the constructor sets it to tExtended.
    case S::CODE93EXT: return std::make_unique<TBarkodCode93Ext>();
    case S::CODABAR: return std::make_unique<TBarkodCodabar>();
    case S::STANDARD2OF5: return std::make_unique<TBarkodStandard2of5>();
    case S::CODE11: return std::make_unique<Tbarkodcode11>();
    case S::INTERLEAVED2OF5: return std::make_unique<TbarkodInterleaved2of5>();
    case S::UPC2Digits: return std::make_unique<TbarkodUPC2Digit>();
    case S::UPC5Digits: return std::make_unique<TbarkodUP52Digit>();
    case S::UPCA: return std::make_unique<TBarkodUPCA>();
    case S::UPCE: return std::make_unique<TBarkodUPCE0>();
    case S::ITF14: return std::make_unique<TBarkodITF14>();
    case S::JAN8: return std::make_unique<TBarkodJAN8>();
    // The JAN classes set jan_, which makes CheckRetailValue require the 49 or 45 prefix.
    case S::JAN13: return std::make_unique<TBarkodJAN13>();
    }
    // A value outside the enumerators falls back to Code 128 with automatic code sets.
    return std::make_unique<TBarkodCode128>();
}

} // namespace kalvora::encoders
