// Hostile values never crash an encoder: NUL, bytes above 127, malformed UTF-8, 1 MB.
#include "encoders/linear/LinearFactory.h"
#include "encoders/linear/TZelvok1D.h"

#include <gtest/gtest.h>

namespace kalvora::encoders {
namespace {

std::vector<std::string> HostileValues()
{
    std::string allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes += static_cast<char>(b);
    return {std::string("12\0"
                        "34",
                        5),
            "\xff\xfe",
            "\xc3",
            "ğüşİÖç",
            allBytes,
            std::string(13, '\0'),
            std::string(1 << 20, '7'),
            std::string(1 << 20, '\x80'),
            std::string(1 << 20, 'a')};
}

TEST(Robustness, EveryEncoderSurvivesHostileValues)
{
    for (const std::string& value : HostileValues()) {
        for (int s = 0; s < LinearSymbologyCount; ++s) {
            auto encoder = CreateLinearEncoder(static_cast<LinearSymbology>(s));
            encoder->Kod = value;
            std::array<float, 2> size{};
            encoder->Fit(size, 50);
            std::string pattern;
            if (encoder->Encode(pattern)) {
                EXPECT_FALSE(pattern.empty());
                EXPECT_EQ(pattern.find_first_not_of("01"), std::string::npos);
                if (value.size() < 4096)
                    encoder->Layout(pattern);
            } else {
                EXPECT_TRUE(encoder->Hata.starts_with("Hata:\r\n")) << s;
            }
        }
        TZelvok1D component;
        component.Data = value;
        component.Elements();
    }
}

} // namespace
} // namespace kalvora::encoders
