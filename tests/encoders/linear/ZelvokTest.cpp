// The Code 128 component: code sets, width, validity, decoding and zint.
#include "LinearTestSupport.h"

#include "encoders/linear/TZelvok1D.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace kalvora::encoders {
namespace {

std::vector<int> DataValues(const std::string& data)
{
    TZelvok1D component;
    component.Data = data;
    std::vector<int> values = component.Values();
    // drop check and stop
    if (values.size() >= 2)
        values.resize(values.size() - 2);
    return values;
}

std::string Modules(const std::string& widths)
{
    std::string modules;
    for (std::size_t i = 0; i < widths.size(); ++i)
        modules.append(static_cast<std::size_t>(widths[i] - '0'), i % 2 == 0 ? '1' : '0');
    return modules;
}

TEST(Zelvok1D, CodeSets)
{
    struct Case {
        std::string data;
        std::vector<int> values;
        const char* source;
    };
    const Case cases[] = {
        {"869012341234", {105, 86, 90, 12, 34, 12, 34}, "edge case: start C, six pairs"},
        {"12345", {105, 12, 34, 100, 21}, "edge case: switch to B for the last digit"},
        {"AB1234CD", {104, 33, 34, 99, 12, 34, 100, 35, 36}, "edge case"},
        {"123", {104, 17, 18, 19}, "edge case: three digits stay in B"},
        {"\tab", {103, 73, 100, 65, 66}, "edge case: tab starts in A"},
        {"A\tB", {104, 33, 101, 73, 34}, "A stays while below 96"},
        {"A\tb", {104, 33, 101, 73, 100, 66}, "lower case leaves A"},
        {std::string("\x7f\0", 2), {104, 95, 101, 64}, "DEL in B, NUL in A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataValues(c.data), c.values) << c.source;
}

TEST(Zelvok1D, WidthOfTheSampleValue)
{
    TZelvok1D component;
    component.Data = "869012341234";
    component.NarrowBarWidth = 0.5;
    EXPECT_EQ(component.ModuleCount(), 101);
    EXPECT_DOUBLE_EQ(component.SymbolWidth(), 50.5);
    EXPECT_EQ(Modules(component.Elements()).size(), 101u);
}

TEST(Zelvok1D, ValidityAndEmptyValue)
{
    TZelvok1D component;
    component.Data = "çay";
    EXPECT_FALSE(component.IsValid());
    EXPECT_TRUE(component.Values().empty());
    component.Data = "";
    EXPECT_TRUE(component.IsValid());
    EXPECT_EQ(component.ModuleCount(), 0) << "open point: an empty value draws nothing";
    component.Data = std::string(1, '\x7f');
    EXPECT_TRUE(component.IsValid());
}

TEST(Zelvok1D, DecodesAndEqualsZint)
{
    for (const char* data : {"869012341234", "AB1234CD", "12345", "123", "Barkod123", "a1234567b"}) {
        TZelvok1D component;
        component.Data = data;
        const std::string modules = Modules(component.Elements());
        for (int px = 1; px <= 3; ++px)
            EXPECT_EQ(lineartest::Decode(modules, px, ZXing::BarcodeFormat::Code128), data) << data;
        // zint picks other code sets for "a1234567b" (C for the first pair already)
        if (std::string(data) != "a1234567b") {
            EXPECT_EQ(modules, lineartest::ZintModules(BARCODE_CODE128, data)) << data;
        }
    }
}

} // namespace
} // namespace kalvora::encoders
