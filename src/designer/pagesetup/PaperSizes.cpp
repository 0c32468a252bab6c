/*
 * Holds the page setup's paper list as one constant array and hands it out read-only; the array's
 * order is the order the list shows.
 */
#include "designer/pagesetup/PaperSizes.h"

#include <array>

namespace kalvora::app {

namespace {

// Sizes as ISO 216 / 269, ANSI and the Japanese postcard standard give them; codes as printer
// drivers number the papers.
constexpr std::array<PaperSize, 27> Papers = {{
    {u"A4", 210, 297, 8.268f, 11.693f, 9},
    {u"STATEMENT", 139.7f, 215.9f, 5.5f, 8.5f, 6},
    {u"EXECUTIVE", 184.15f, 266.7f, 7.25f, 10.5f, 7},
    {u"LETTER", 215.9f, 279.4f, 8.5f, 11, 1},
    {u"LEGAL", 215.9f, 355.6f, 8.5f, 14, 5},
    {u"A5", 148, 210, 5.827f, 8.268f, 11},
    {u"A3", 297, 420, 11.693f, 16.535f, 8},
    {u"TABLOID", 279.4f, 431.8f, 11, 17, 3},
    {u"LEDGER", 431.8f, 279.4f, 17, 11, 4},
    {u"B4", 250, 354, 9.842f, 13.937f, 12},
    {u"B5", 182, 257, 7.165f, 10.118f, 13},
    {u"Quarto", 215, 275, 8.465f, 10.827f, 15},
    {u"PlEnDL", 110, 220, 4.331f, 8.661f, 27},
    {u"PlEnC5", 162, 229, 6.378f, 9.016f, 28},
    {u"PlEnC3", 324, 458, 12.756f, 18.031f, 29},
    {u"PlEnC4", 229, 324, 9.016f, 12.756f, 30},
    {u"PlEnC6", 114, 162, 4.488f, 6.378f, 31},
    {u"PlEnC65", 114, 229, 4.488f, 9.016f, 32},
    {u"PlEnB4", 250, 353, 9.842f, 13.898f, 33},
    {u"PlEnB5", 176, 250, 6.929f, 9.842f, 34},
    {u"PlEnB6", 176, 125, 6.929f, 4.921f, 35},
    {u"Italy", 110, 230, 4.331f, 9.055f, 36},
    {u"B4 (ISO)", 250, 353, 9.842f, 13.898f, 42},
    {u"Japanese Postcard", 100, 148, 3.937f, 5.827f, 43},
    {u"Japanese Doble", 200, 148, 7.874f, 5.827f, 82},
    {u"PlEnInv", 220, 220, 8.661f, 8.661f, 47},
    {u"Özel", 200, 200, 7.874f, 7.874f, 256},
}};

} // namespace

// The span covers all 27 entries of an array with static storage, so callers may keep it for the
// whole run of the program.
std::span<const PaperSize> paperSizes()
{
    // The array converts to the span without copying; every name points at a string literal, so no
    // entry owns memory and none needs freeing.
    return Papers;
}

} // namespace kalvora::app
