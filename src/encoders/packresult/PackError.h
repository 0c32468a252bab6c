#pragma once
// Error record of the pack family (gs1/, pdf417/, pack/): the code the barcode control reports and the
// message text with its placeholders already filled in.
#include <string>

namespace kalvora::encoders::pack {

enum class PackErrorCode {
    erNone,
    erGS1,
    erGS1_AI_MustBeInteger,
    erGS1_AI_NotFound,
    erGS1_BadValueLength,
    erGS1_ValueMustBeInteger,
    erCharOutOfSet,
    erOutOfMaxCapacity,
    erOutOfSecurityBox,
    erSmallPaintBox,
    erBadData, // the encoders' own messages that carry no code of their own
};

struct PackError {
    PackErrorCode code = PackErrorCode::erNone;
    std::string text;
    int position = 0; // 1-based position in the content where the code has one, else 0

    bool failed() const { return code != PackErrorCode::erNone; }
};

inline PackError makeError(PackErrorCode code, std::string text, int position = 0)
{
    return PackError{code, std::move(text), position};
}

} // namespace kalvora::encoders::pack
