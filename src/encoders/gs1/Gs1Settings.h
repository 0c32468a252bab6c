#pragma once
// The two GS1 settings of the barcode control: where the FNC1 goes and how the content is written.

namespace kalvora::encoders::gs1 {

enum class Fnc1Type { fnc1None, fnc1FirstPosition, fnc1SecondPosition, fnc1GS1 };
enum class Fnc1InputType { gs1Separators, gs1Percent, gs1Classic, gs1Tilde };

inline constexpr char kGroupSeparator = 29;

// FNC1 in first position (plain or GS1): the symbol announces GS1 data.
inline bool isFirstPosition(Fnc1Type type)
{
    return type == Fnc1Type::fnc1FirstPosition || type == Fnc1Type::fnc1GS1;
}

} // namespace kalvora::encoders::gs1
