/*
 * Picks the Data Matrix encodation scheme to continue with from a position. lookAhead keeps six
 * running costs in twelfths of a codeword, one per scheme, starting from values that favour the
 * current scheme. count adds each following character's cost to those six counts. From the fourth
 * character on, decideEarly tests the rounded-up counts and may stop the scan. If it never
 * decides, decideAtEnd chooses once the data run out.
 */
#include "barcode/encoders/pack/DmLookAhead.h"

#include <algorithm>
#include <array>

namespace kalvora::encoders::pack::dm {
namespace {

// Counts are kept in twelfths so that the halves, thirds and quarters of the test stay exact.
constexpr int kOne = 12;
enum Index { A, C, T, X, E, B, kCount };
using Counts = std::array<int, kCount>;

// roundUp rounds up to whole codewords: 13 becomes 24, 24 stays 24, and 0 stays 0.
int roundUp(int v) { return (v + kOne - 1) / kOne * kOne; }

Counts initialCounts(Scheme current)
{
    // From ASCII, ASCII starts at 0, the others at one codeword and Base256 at 15, a codeword and
    // a quarter. From any other scheme, ASCII starts at 12, the rest at 24 and Base256 at 27.
    Counts n = current == Scheme::Ascii ? Counts{0, kOne, kOne, kOne, kOne, 15} : Counts{kOne, 24, 24, 24, 24, 27};
    // The current scheme's own count is then zeroed, which gives it a head start.
    switch (current) {
    case Scheme::C40: n[C] = 0; break;
    case Scheme::Text: n[T] = 0; break;
    case Scheme::X12: n[X] = 0; break;
    case Scheme::Edifact: n[E] = 0; break;
    case Scheme::Base256: n[B] = 0; break;
    case Scheme::Ascii: break;
    }
    return n;
}

void count(int c, Counts& n)
{
    const bool extended = c >= 128;
    // A digit adds half a codeword, since two digits share one. Any other character first rounds
    // ASCII up, closing a pending half. Example: after "12" ASCII is 12, and then "A" gives
    // roundUp(12) + 12 = 24.
    n[A] = isDigit(c) ? n[A] + 6 : roundUp(n[A]) + (extended ? 24 : kOne);
    // C40 and Text cost two thirds for a native character, four thirds for a shifted one and 32
    // for characters from 128 up.
    n[C] += isNativeC40(c) ? 8 : extended ? 32 : 16;
    n[T] += isNativeText(c) ? 8 : extended ? 32 : 16;
    n[X] += isNativeX12(c) ? 8 : extended ? 52 : 40;
    // Edifact packs four characters in three codewords, so a native one costs 9.
    n[E] += isNativeEdifact(c) ? 9 : extended ? 51 : 39;
    // Base256 costs one codeword per byte, whatever the byte.
    n[B] += kOne;
}

// True when v + margin is below (strict) every count but the excluded ones.
bool beatsAll(const Counts& r, int who, int margin, std::initializer_list<int> others)
{
    // A negative margin loosens the test: with -1 it means r[who] <= r[o] in integers.
    return std::all_of(others.begin(), others.end(), [&](int o) { return r[who] + margin < r[o]; });
}

bool x12TerminatorAhead(std::string_view data, std::size_t from)
{
    for (std::size_t p = from; p < data.size(); ++p) {
        const int c = static_cast<unsigned char>(data[p]);
        if (isX12Terminator(c))
            return true;
        if (!isNativeX12(c))
            return false;
    }
    return false;
}

// Step (r): a decision once at least four characters are counted, or nothing yet.
bool decideEarly(const Counts& r, std::string_view data, std::size_t next, Scheme& out)
{
    // A margin of kOne - 1 on a strict comparison means ASCII must be at least a whole codeword
    // cheaper than each other scheme.
    if (beatsAll(r, A, kOne - 1, {C, T, X, E, B}))  // ascii + 1 <= every other
        out = Scheme::Ascii;
    else if (r[B] + kOne <= r[A] || beatsAll(r, B, kOne, {C, T, X, E}))
        out = Scheme::Base256;
    else if (beatsAll(r, E, kOne, {A, C, T, X, B}))
        out = Scheme::Edifact;
    else if (beatsAll(r, T, kOne, {A, C, X, E, B}))
        out = Scheme::Text;
    else if (beatsAll(r, X, kOne, {A, C, T, E, B}))
        out = Scheme::X12;
    else if (beatsAll(r, C, kOne, {A, T, E, B}) && r[C] <= r[X])
        out = r[C] < r[X] || !x12TerminatorAhead(data, next) ? Scheme::C40 : Scheme::X12;
    else
        return false;
    return true;
}

// Step (k): the decision at the end of the data.
Scheme decideAtEnd(const Counts& r)
{
    // At the end ASCII wins ties; every other scheme must be strictly cheaper than all the rest.
    if (beatsAll(r, A, -1, {C, T, X, E, B}))  // ascii <= every other
        return Scheme::Ascii;
    if (beatsAll(r, B, 0, {A, C, T, X, E}))
        return Scheme::Base256;
    if (beatsAll(r, E, 0, {A, C, T, X, B}))
        return Scheme::Edifact;
    if (beatsAll(r, T, 0, {A, C, X, E, B}))
        return Scheme::Text;
    if (beatsAll(r, X, 0, {A, C, T, E, B}))
        return Scheme::X12;
    // C40 is the fallback when no scheme is strictly cheapest.
    return Scheme::C40;
}

Counts rounded(const Counts& n)
{
    Counts r;
    std::transform(n.begin(), n.end(), r.begin(), roundUp);
    return r;
}

}  // namespace

Scheme lookAhead(std::string_view data, std::size_t position, Scheme current)
{
    Counts n = initialCounts(current);
    for (std::size_t p = position; p < data.size(); ++p) {
        count(static_cast<unsigned char>(data[p]), n);
        Scheme decided;
        // The check is skipped until four characters are counted. The stored counts keep their
        // fractions, and only the copy passed in is rounded.
        if (p >= position + 3 && decideEarly(rounded(n), data, p + 1, decided))
            return decided;
    }
    // An empty tail decides on the starting counts. From C40, for example, C40's 0 is not beaten,
    // so C40 is kept.
    return decideAtEnd(rounded(n));
}

}  // namespace kalvora::encoders::pack::dm
