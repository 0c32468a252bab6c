/*
 * Tests the TDataMatrix encoder end to end. Each case sets the text, encodation and size setting,
 * calls Generate or DrawSymbol, then checks the chosen size, the leading data codewords, and the
 * matrix against zint's or against its zxing-cpp decoding. A size setting is the table index plus
 * one; chosenSize reports the zero-based index, or -1 when nothing fits. Helpers build text suited
 * to an encodation and binary-search the longest such text a size holds, calling ecc200Encode
 * directly. ecc200LookAhead is checked separately on short byte runs.
 */
#include "encoders/common/ZintReference.h"
#include "encoders/common/ZxingDecode.h"
#include "encoders/common/DataMatrixSizes.h"
#include "encoders/datamatrix/Ecc200LookAhead.h"
#include "encoders/datamatrix/TDataMatrix.h"
#include "encoders/qrdm/RecordingSink.h"

#include <gtest/gtest.h>

using namespace kalvora::encoders;
using namespace kalvora::testing;

namespace {

// Maps each byte to the code unit of the same value, so bytes 0x80 to 0xFF pass through as U+0080
// to U+00FF.
std::u16string widen(const std::string& s)
{
    std::u16string out;
    for (unsigned char c : s)
        out += char16_t(c);
    return out;
}

// The bytes the encoder converted the text into, as a string to compare with a decoding.
std::string bytesOf(const TDataMatrix& dm)
{
    return std::string(dm.values().begin(), dm.values().end());
}

std::optional<std::string> decode(const TDataMatrix& dm)
{
    return zxingDecode(dm.matrix(), ZXing::BarcodeFormat::DataMatrix, 2, 3);
}

// Characters that suit each encodation (and, for automatic, a mix that makes it switch).
std::string textFor(enumMode mode, std::size_t length, int seed)
{
    // Each alphabet is walked with a stride of 5 from the seed, k = 5i + seed. For seed 0 the
    // six-character ASCII set gives 'A', '9', 'x' and so on.
    static const std::string ascii = "Ab1.x9";
    static const std::string c40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789";
    static const std::string text = "abcdefghijklmnopqrstuvwxyz 0123456789";
    static const std::string mixed = "PRODUCT 12 lot 3456 no.7 \xE7\xFE*ab\x01"
                                     "CD";
    std::string s;
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t k = i * 5 + seed;
        switch (mode) {
        case enumMode::mdAscii: s += ascii[k % ascii.size()]; break;
        case enumMode::mdC40: s += c40[k % c40.size()]; break;
        case enumMode::mdText: s += text[k % text.size()]; break;
        // Base 256 bytes come from (37k + 11) mod 256: k = 0 gives 11, k = 5 gives 196.
        case enumMode::mdBase256: s += char((k * 37 + 11) % 256); break;
        // Automatic steps by one through the mixed text, starting at the seed.
        case enumMode::mdAuto: s += mixed[(i + seed) % mixed.size()]; break;
        }
    }
    return s;
}

// The longest text of the kind that the size holds (its encoding grows with the length).
std::size_t longestFitting(enumMode mode, int sizeIndex)
{
    const DataMatrixSize& size = dataMatrixSizes()[sizeIndex];
    // The binary search relies on the encoded length growing with the text length. It returns 1
    // even if length 1 does not fit, since low never drops below 1.
    std::size_t low = 1, high = 3 * size.dataCodewords + 3;
    while (low < high) {
        // Rounding mid up lets low = mid make progress; rounding down would loop forever once high
        // = low + 1.
        const std::size_t mid = (low + high + 1) / 2;
        const std::string text = textFor(mode, mid, sizeIndex);
        const Ecc200Codewords e = ecc200Encode(std::vector<std::uint8_t>(text.begin(), text.end()), mode);
        // An unlatch the encoder may drop at the end is not counted, as it need not fit.
        const int count = int(e.codewords.size()) - (e.droppableUnlatch ? 1 : 0);
        if (count <= size.dataCodewords)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

const char* modeName(enumMode mode)
{
    // Indexed by the enum's integer value, so this order must follow enumMode's declaration.
    static const char* names[] = {"auto", "ascii", "c40", "text", "base256"};
    return names[int(mode)];
}

} // namespace

// Every size in every encodation, filled near capacity, decodes with zxing-cpp to the data.
TEST(TDataMatrix, EverySizeInEveryEncodationDecodes)
{
    for (enumMode mode : {enumMode::mdAscii, enumMode::mdC40, enumMode::mdText, enumMode::mdBase256, enumMode::mdAuto})
        for (int index = 0; index < 30; ++index) {
            const std::string text = textFor(mode, longestFitting(mode, index), index);
            TDataMatrix dm;
            dm.SetData(widen(text));
            dm.SetMode(mode);
            dm.SetSize(std::uint8_t(index + 1));
            ASSERT_TRUE(dm.Generate()) << modeName(mode) << " size " << index;
            EXPECT_EQ(dm.chosenSize(), index) << modeName(mode) << " size " << index;
            EXPECT_EQ(decode(dm), text) << modeName(mode) << " size " << index << " length " << text.size();
        }
}

// With the size fixed and digits only, both encoders write the same ASCII digit pairs and pads
// (expected: zint's symbol), for every size, with and without room for pads.
TEST(TDataMatrix, EqualsZintWhereTheCodewordsAgree)
{
    for (int index = 0; index < 30; ++index) {
        const int capacity = dataMatrixSizes()[index].dataCodewords;
        // Each digit pair is one codeword. So one pair leaves room for pads, half the capacity
        // plus one fills more than half, and the capacity fills the size exactly. 1500 pairs are
        // the 3000-character limit.
        for (int pairs : {1, capacity / 2 + 1, std::min(capacity, 1500)}) { // 3000 characters at most
            std::string digits;
            for (int i = 0; i < 2 * pairs; ++i)
                digits += char('0' + (i * 7 + index) % 10);
            TDataMatrix dm;
            dm.SetData(widen(digits));
            dm.SetMode(enumMode::mdAuto);
            dm.SetSize(std::uint8_t(index + 1));
            ASSERT_TRUE(dm.Generate());
            EXPECT_EQ(dm.matrix(), zintMatrix({BARCODE_DATAMATRIX, -1, index + 1, 0}, digits))
                << "size " << index << " pairs " << pairs;
        }
    }
}

struct ZintCase {
    const char* text;
    int latch; // first codeword: the encodation both choose
};

// Automatic encodation with the size we choose given to zint too: where both encoders choose
// the same codewords, the symbols are equal module for module (expected: zint's symbol).
TEST(TDataMatrix, AutomaticEncodationsEqualZintWhereTheyAgree)
{
    // Latch values, as the edge-case table below also shows: 230 C40, 239 Text, 231 Base 256.
    const ZintCase cases[] = {
        {"ABCDEFGHIJKL", 230},
        {"A1B2C3D4E5F6", 230},
        {"lower case text", 239},
        {"\xE7\xFE\x80\x81\x82\x83\x84\x85", 231},
        {"\xE7\xFE\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A", 231},
        {"\xC7\xD6\xDC\xC7\xD6\xDC\xC7\xD6\xDC\xC7\xD6\xDC", 231},
    };
    for (const auto& c : cases) {
        TDataMatrix dm;
        dm.SetData(widen(c.text));
        dm.SetMode(enumMode::mdAuto);
        ASSERT_TRUE(dm.Generate()) << c.text;
        EXPECT_EQ(dm.dataCodewords().front(), c.latch) << c.text;
        // Our chosen size, plus one, goes to zint so both draw the same size.
        EXPECT_EQ(dm.matrix(), zintMatrix({BARCODE_DATAMATRIX, -1, dm.chosenSize() + 1, 0}, c.text)) << c.text;
    }
}

struct DmCase {
    const char* what; // the encoder's documented behaviour
    std::u16string text;
    enumMode mode;
    int sizeSetting;
    int expectedRows;
    int expectedCols;
    std::vector<int> expectedStart; // leading data codewords
};

TEST(TDataMatrix, SizeAndEncodationEdgeCases)
{
    const DmCase cases[] = {
        {"123456 in automatic: three digit pairs, 10 x 10", u"123456", enumMode::mdAuto, 0, 10, 10, {142, 164, 186}},
        {"ABCDEFGH in automatic latches C40", u"ABCDEFGH", enumMode::mdAuto, 0, 14, 14, {230}},
        {"size setting 25 gives 8 x 18", u"HELLO", enumMode::mdAscii, 25, 8, 18, {73, 70}},
        {"20 codewords with size setting 1 give 20 x 20", u"ABCDEFGHIJKLMNOPQRST", enumMode::mdAscii, 1, 20, 20, {66}},
        {"automatic size is square only", u"ABCDEFGHIJKLMNOPQRST", enumMode::mdAscii, 0, 20, 20, {66}},
        {"C40 unlatch past the capacity is dropped", u"ABC", enumMode::mdC40, 0, 10, 10, {230, 89, 233}},
        {"one C40 value left: unlatch, then ASCII", u"ABCD", enumMode::mdC40, 0, 12, 12, {230, 89, 233, 254, 69}},
        {"Text latches 239", u"abc", enumMode::mdText, 0, 10, 10, {239, 89, 233}},
        {"Base 256: latch, randomised length", u"ab", enumMode::mdBase256, 0, 12, 12, {231, 46}},
        {"one pad 129, then randomised pads", u"1", enumMode::mdAscii, 0, 10, 10, {50, 129, 70}},
        {"a size index past the table counts as automatic", u"1", enumMode::mdAscii, 31, 10, 10, {50}},
    };
    for (const auto& c : cases) {
        TDataMatrix dm;
        dm.SetData(c.text);
        dm.SetMode(c.mode);
        dm.SetSize(std::uint8_t(c.sizeSetting));
        ASSERT_TRUE(dm.Generate()) << c.what;
        EXPECT_EQ(dm.matrix().height(), c.expectedRows) << c.what;
        EXPECT_EQ(dm.matrix().width(), c.expectedCols) << c.what;
        // Compares only the leading codewords the case lists, and no more than the symbol has.
        const std::vector<int> start(dm.dataCodewords().begin(),
                                     dm.dataCodewords().begin()
                                         + std::min(dm.dataCodewords().size(), c.expectedStart.size()));
        EXPECT_EQ(start, c.expectedStart) << c.what;
        // A whole decoding must give back the converted bytes.
        EXPECT_EQ(decode(dm), bytesOf(dm)) << c.what;
    }
}

TEST(TDataMatrix, LookAheadCountsSixLettersBeforeChoosingC40)
{
    const std::vector<std::uint8_t> abc{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    EXPECT_EQ(ecc200LookAhead(abc, 0, enumMode::mdAscii), enumMode::mdC40);
    // Five letters are not enough to decide; at the end C40 wins (4.30 against ASCII 5).
    const std::vector<std::uint8_t> five{'A', 'B', 'C', 'D', 'E'};
    EXPECT_EQ(ecc200LookAhead(five, 0, enumMode::mdAscii), enumMode::mdC40);
    const std::vector<std::uint8_t> lower{'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(ecc200LookAhead(lower, 0, enumMode::mdAscii), enumMode::mdText);
    const std::vector<std::uint8_t> high{0xE7, 0xFE, 0x80, 0x81, 0x82, 0x83};
    EXPECT_EQ(ecc200LookAhead(high, 0, enumMode::mdAscii), enumMode::mdBase256);
    const std::vector<std::uint8_t> mixed{'a', 'B', '.', 'c', 'D', ','};
    EXPECT_EQ(ecc200LookAhead(mixed, 0, enumMode::mdAscii), enumMode::mdAscii);
}

TEST(TDataMatrix, TextFallsBackAndLimits)
{
    TDataMatrix fresh; // a new encoder keeps 12deneme through an empty text
    fresh.SetData(u"");
    fresh.SetMode(enumMode::mdAuto);
    ASSERT_TRUE(fresh.Generate());
    EXPECT_EQ(decode(fresh), "12deneme");

    TDataMatrix turkish; // Turkish letters through Windows-1254, others '?'
    turkish.SetData(u"Şişli İĞ Ā");
    EXPECT_EQ(bytesOf(turkish), "\xDEi\xFEli \xDD\xD0 ?");
    turkish.SetMode(enumMode::mdAuto);
    ASSERT_TRUE(turkish.Generate());
    EXPECT_EQ(decode(turkish), bytesOf(turkish));

    RecordingSink sink;
    TDataMatrix tooLong;
    // One character past the limit draws nothing.
    tooLong.SetData(std::u16string(TDataMatrix::kMaxCharacters + 1, u'1'));
    tooLong.DrawSymbol(sink, 10);
    EXPECT_TRUE(sink.squares.empty());

    TDataMatrix tooMuch; // 3000 characters of Base 256 are more than 144 x 144 holds
    tooMuch.SetData(std::u16string(TDataMatrix::kMaxCharacters, u'x'));
    tooMuch.SetMode(enumMode::mdBase256);
    tooMuch.DrawSymbol(sink, 10);
    EXPECT_TRUE(sink.squares.empty());
    // chosenSize is -1 when no size holds the data.
    EXPECT_EQ(tooMuch.chosenSize(), -1);

    TDataMatrix largest; // 3000 digits: 1500 pairs in 144 x 144
    largest.SetData(std::u16string(TDataMatrix::kMaxCharacters, u'9'));
    largest.SetMode(enumMode::mdAuto);
    ASSERT_TRUE(largest.Generate());
    EXPECT_EQ(largest.matrix().width(), 144);
    EXPECT_EQ(decode(largest), std::string(TDataMatrix::kMaxCharacters, '9'));
}

// Drawing: module side S / max(rows, columns), from (0, 0), standard orientation.
TEST(TDataMatrix, DrawsFromTheTopLeftInTheStandardOrientation)
{
    TDataMatrix dm;
    dm.SetData(u"HELLO");
    dm.SetMode(enumMode::mdAscii);
    dm.SetSize(25); // 8 x 18
    RecordingSink sink;
    dm.DrawSymbol(sink, 36);
    // The module side is 36 over the larger of 18 columns and 8 rows, which is 2.
    const double v = 36.0 / 18;
    for (const Square& s : sink.squares)
        ASSERT_DOUBLE_EQ(s.side, v);
    // Rebuilds an 18 by 8 grid from the recorded squares of side v and compares it module for
    // module.
    EXPECT_EQ(sink.grid(18, 8, v), dm.matrix());
    const BitMatrix& m = dm.matrix();
    for (int y = 0; y < 8; ++y)
        EXPECT_TRUE(m.get(0, y)); // solid finder on the left
    for (int x = 0; x < 18; ++x)
        EXPECT_TRUE(m.get(x, 7)); // and at the bottom
}
