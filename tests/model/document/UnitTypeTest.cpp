/*
 * Checks ConvertLength across units: 25.4 mm is 1 inch, an inch is 72 pt or 96 pixels, and every
 * result is rounded to a float. An out-of-range unit (9) is handled like millimetres: 50.8 gives 2
 * inches.
 */
#include "model/document/UnitType.h"

#include <gtest/gtest.h>

using namespace kalvora;

struct ConversionCase {
    UnitType from;
    UnitType to;
    double value;
    double expected;
};

TEST(ConvertLength, ConvertsBetweenUnitsInSinglePrecision)
{
    const ConversionCase cases[] = {
        {UnitType::Millimeter, UnitType::Inch, 25.4, 1.0},
        {UnitType::Inch, UnitType::Pt, 1.0, 72.0},
        {UnitType::Centimeter, UnitType::Millimeter, 10.0, 10.0},
        {UnitType::Inch, UnitType::Pixel, 2.0, 192.0},
        {UnitType::Millimeter, UnitType::Millimeter, 0.1, double(0.1f)},
        {static_cast<UnitType>(9), UnitType::Inch, 50.8, 2.0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ConvertLength(c.from, c.to, c.value), c.expected) << c.value;
}

TEST(ConvertLength, ResultIsAlwaysASingle)
{
    const double r = ConvertLength(UnitType::Millimeter, UnitType::Inch, 80.0);
    // A value equal to its own float round trip holds no more than single precision.
    EXPECT_EQ(r, double(float(r)));
}
