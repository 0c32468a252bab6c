/*
 * Tests the UTF-16 to Windows-1254 byte mapping in both directions, and the string encoder that
 * writes '?' for units it cannot map.
 */
#include "encoders/common/Windows1254.h"

#include <gtest/gtest.h>

using namespace kalvora::encoders;

struct CodePageCase {
    char16_t unit;
    int byte; // -1: not in the code page
};

TEST(Windows1254, MapsTheTurkishLettersAndSigns)
{
    // Expected bytes: the Windows-1254 code page chart.
    const CodePageCase cases[] = {
        {u'A', 'A'},    {0x011E, 0xD0}, {0x011F, 0xF0}, {0x0130, 0xDD}, {0x0131, 0xFD}, {0x015E, 0xDE}, {0x015F, 0xFE},
        {0x00C7, 0xC7}, {0x00E7, 0xE7}, {0x00D6, 0xD6}, {0x00FC, 0xFC}, {0x20AC, 0x80}, {0x2122, 0x99}, {0x0178, 0x9F},
        {0x0081, 0x81}, {0x00D0, -1},   {0x00DD, -1},   {0x00FE, -1},   {0x0100, -1},   {0x4E2D, -1},   {0xD83D, -1},
    };
    for (const auto& c : cases) {
        const auto byte = unicodeToWindows1254(c.unit);
        // A missing byte is compared as -1, so the -1 rows assert that unicodeToWindows1254 gives
        // no value for that unit.
        EXPECT_EQ(byte ? int(*byte) : -1, c.byte) << int(c.unit);
        if (byte) {
            EXPECT_EQ(windows1254ToUnicode(*byte), c.unit) << int(c.unit);
        }
    }
}

TEST(Windows1254, EveryByteSurvivesTheRoundTrip)
{
    // Starting from the byte side covers all 256 values, including ones like 0x81 that the table
    // maps to the same code point.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(unicodeToWindows1254(windows1254ToUnicode(std::uint8_t(b))), std::uint8_t(b)) << b;
}

TEST(Windows1254, UnknownCharactersBecomeQuestionMarks)
{
    // U+1F600 takes two UTF-16 units in a u"" literal, and each surrogate becomes its own '?', so
    // U+0100 and the emoji give three marks.
    EXPECT_EQ(encodeWindows1254(u"Şişli ÿ€ \u0100\U0001F600"), "\xDEi\xFEli \xFF\x80 ???");
}
