// MicroPDF417 tables of ISO/IEC 24728: the 34 symbol sizes with their error-correction counts and
// row address starts, and the 52 row address patterns (10 modules, most significant bit first).
#include "encoders/pdf417/MicroPdf417Tables.h"

#include <cstddef>

#include <array>

namespace kalvora::encoders::pdf417 {
namespace {

// columns, rows, error-correction codewords, left, centre and right row address, first cluster index
constexpr std::array<MicroPdf417Size, 34> kSizes{{
    {1, 11, 7, 1, 0, 9, 0},     {1, 14, 7, 8, 0, 8, 1},     {1, 17, 7, 36, 0, 36, 2},   {1, 20, 8, 19, 0, 19, 0},
    {1, 24, 8, 9, 0, 17, 2},    {1, 28, 8, 25, 0, 33, 0},   {2, 8, 8, 1, 0, 1, 0},      {2, 11, 9, 1, 0, 9, 0},
    {2, 14, 9, 8, 0, 8, 1},     {2, 17, 10, 36, 0, 36, 2},  {2, 20, 11, 19, 0, 19, 0},  {2, 23, 13, 9, 0, 17, 2},
    {2, 26, 15, 27, 0, 35, 2},  {3, 6, 12, 1, 1, 1, 0},     {3, 8, 14, 7, 7, 7, 0},     {3, 10, 16, 15, 15, 15, 2},
    {3, 12, 18, 25, 25, 25, 0}, {3, 15, 21, 37, 37, 37, 0}, {3, 20, 26, 1, 17, 33, 0},  {3, 26, 32, 1, 9, 17, 0},
    {3, 32, 38, 21, 29, 37, 2}, {3, 38, 44, 15, 31, 47, 2}, {3, 44, 50, 1, 25, 49, 0},  {4, 4, 8, 47, 19, 43, 1},
    {4, 6, 12, 1, 1, 1, 0},     {4, 8, 14, 7, 7, 7, 0},     {4, 10, 16, 15, 15, 15, 2}, {4, 12, 18, 25, 25, 25, 0},
    {4, 15, 21, 37, 37, 37, 0}, {4, 20, 26, 1, 17, 33, 0},  {4, 26, 32, 1, 9, 17, 0},   {4, 32, 38, 21, 29, 37, 2},
    {4, 38, 44, 15, 31, 47, 2}, {4, 44, 50, 1, 25, 49, 0},
}};

// Patterns for the left and right row address columns, indexed by address number minus one.
constexpr std::array<std::uint16_t, 52> kSideRap{{
    0x322, 0x3A2, 0x3B2, 0x332, 0x372, 0x37A, 0x33A, 0x3BA, 0x39A, 0x3DA, 0x3CA, 0x38A, 0x30A,
    0x31A, 0x312, 0x392, 0x3D2, 0x3D6, 0x3D4, 0x394, 0x3B4, 0x3A4, 0x3A6, 0x3AE, 0x3AC, 0x3A8,
    0x328, 0x32C, 0x32E, 0x326, 0x336, 0x3B6, 0x396, 0x316, 0x314, 0x334, 0x374, 0x364, 0x366,
    0x36E, 0x36C, 0x368, 0x348, 0x358, 0x35C, 0x35E, 0x34E, 0x34C, 0x344, 0x346, 0x342, 0x362,
}};

// Patterns for the centre row address column of 3 and 4 column sizes, with the same indexing as
// the side table.
constexpr std::array<std::uint16_t, 52> kCentreRap{{
    0x2CE, 0x24E, 0x26E, 0x22E, 0x226, 0x236, 0x216, 0x212, 0x21A, 0x23A, 0x232, 0x222, 0x262,
    0x272, 0x27A, 0x2FA, 0x2F2, 0x2F6, 0x276, 0x274, 0x264, 0x266, 0x246, 0x242, 0x2C2, 0x2E2,
    0x2E6, 0x2E4, 0x2EC, 0x26C, 0x22C, 0x228, 0x268, 0x2E8, 0x2C8, 0x2CC, 0x2C4, 0x2C6, 0x286,
    0x28E, 0x28C, 0x29C, 0x298, 0x2B8, 0x2B0, 0x290, 0x2D0, 0x250, 0x258, 0x25C, 0x2DC, 0x2DE,
}};

} // namespace

// The span views a static array, so it stays valid for the whole program and never needs copying.
std::span<const MicroPdf417Size> microPdf417Sizes()
{
    return kSizes;
}

// Callers must pass an address from 1 to 52, which maps to index 0-51; nextAddress in the row
// builder keeps every address in that range, and nothing here checks it.
std::uint16_t sideRowAddressPattern(int address)
{
    return kSideRap[static_cast<std::size_t>(address - 1)];
}

// Same precondition as the side table: address 1-52, mapped to index 0-51.
std::uint16_t centreRowAddressPattern(int address)
{
    return kCentreRap[static_cast<std::size_t>(address - 1)];
}

} // namespace kalvora::encoders::pdf417
