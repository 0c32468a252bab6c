/*
 * Picks the next Data Matrix scheme by counting, for each scheme, the codewords that the data from
 * position onward would cost in it. Counts start from the current scheme and grow one byte at a
 * time. From the fourth byte on, each step rounds them to whole codewords and tries an early
 * decision. If none comes, a final decision is made once the data ends.
 */
#include "encoders/pack/DmLookAhead.h"

#include "encoders/common/Ecc200CharValues.h"

#include <algorithm>
#include <array>

namespace kalvora::encoders::pack::dm {
namespace {

// Counts are kept in twelfths so that the halves, thirds and quarters of the test stay exact.
constexpr int kOne = 12;
enum Index { A, C, T, X, E, B, kCount };
using Counts = std::array<int, kCount>;

int roundUp(int v)
{
    // Rounds up to whole codewords: 13 becomes 24, and 12 stays 12.
    return (v + kOne - 1) / kOne * kOne;
}

Counts initialCounts(Scheme current)
{
    // From ASCII, each other scheme starts at one codeword and Base256 at 1.25. From another
    // scheme, ASCII starts at one, the others at two (Base256 at 2.25), and the current scheme at
    // zero.
    Counts n = current == Scheme::Ascii ? Counts{0, kOne, kOne, kOne, kOne, 15} : Counts{kOne, 24, 24, 24, 24, 27};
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
    // A digit costs half an ASCII codeword, and any other byte first rounds up a pending half. So
    // 1 then A brings the count to 6, then 24.
    n[A] = isEcc200Digit(c) ? n[A] + 6 : roundUp(n[A]) + (extended ? 24 : kOne);
    // Triples schemes cost two thirds per native character and more with shifts, while EDIFACT
    // costs three quarters.
    n[C] += isC40Basic(c) ? 8 : extended ? 32 : 16;
    n[T] += isTextBasic(c) ? 8 : extended ? 32 : 16;
    n[X] += isX12Char(c) ? 8 : extended ? 52 : 40;
    n[E] += isEdifactChar(c) ? 9 : extended ? 51 : 39;
    n[B] += kOne;
}

// True when the count of `who` plus the margin is below every count marked in `others` (a bit per
// index).
bool beatsAll(const Counts& r, int who, int margin, unsigned others)
{
    const int v = r[static_cast<std::size_t>(who)] + margin;
    for (std::size_t i = 0; i < kCount; ++i)
        if (((others >> i) & 1u) && !(v < r[i]))
            return false;
    return true;
}

constexpr unsigned bit(int i)
{
    return 1u << i;
}
constexpr unsigned kAll = bit(A) | bit(C) | bit(T) | bit(X) | bit(E) | bit(B);
constexpr unsigned allBut(int i)
{
    return kAll & ~bit(i);
}

bool x12TerminatorAhead(std::string_view data, std::size_t from)
{
    for (std::size_t p = from; p < data.size(); ++p) {
        const int c = static_cast<unsigned char>(data[p]);
        if (isX12Terminator(c))
            return true;
        if (!isX12Char(c))
            return false;
    }
    return false;
}

// Step (r): a decision once at least four characters are counted, or nothing yet.
bool decideEarly(const Counts& r, std::string_view data, std::size_t next, Scheme& out)
{
    if (beatsAll(r, A, kOne - 1, allBut(A))) // ascii + 1 <= every other
        out = Scheme::Ascii;
    else if (r[B] + kOne <= r[A] || beatsAll(r, B, kOne, allBut(B) & ~bit(A)))
        out = Scheme::Base256;
    else if (beatsAll(r, E, kOne, allBut(E)))
        out = Scheme::Edifact;
    else if (beatsAll(r, T, kOne, allBut(T)))
        out = Scheme::Text;
    else if (beatsAll(r, X, kOne, allBut(X)))
        out = Scheme::X12;
    else if (beatsAll(r, C, kOne, allBut(C) & ~bit(X)) && r[C] <= r[X])
        out = r[C] < r[X] || !x12TerminatorAhead(data, next) ? Scheme::C40 : Scheme::X12;
    else
        return false;
    return true;
}

// Step (k): the decision at the end of the data.
Scheme decideAtEnd(const Counts& r)
{
    if (beatsAll(r, A, -1, allBut(A))) // ascii <= every other
        return Scheme::Ascii;
    if (beatsAll(r, B, 0, allBut(B)))
        return Scheme::Base256;
    if (beatsAll(r, E, 0, allBut(E)))
        return Scheme::Edifact;
    if (beatsAll(r, T, 0, allBut(T)))
        return Scheme::Text;
    if (beatsAll(r, X, 0, allBut(X)))
        return Scheme::X12;
    // C40 is chosen when no other scheme beats the rest.
    return Scheme::C40;
}

Counts rounded(const Counts& n)
{
    Counts r;
    std::transform(n.begin(), n.end(), r.begin(), roundUp);
    return r;
}

} // namespace

Scheme lookAhead(std::string_view data, std::size_t position, Scheme current)
{
    Counts n = initialCounts(current);
    for (std::size_t p = position; p < data.size(); ++p) {
        count(static_cast<unsigned char>(data[p]), n);
        Scheme decided;
        // For example, from ASCII the data 1234 gives ASCII 24 against at least 48 for every other
        // count, so ASCII is chosen at the fourth byte.
        if (p >= position + 3 && decideEarly(rounded(n), data, p + 1, decided))
            return decided;
    }
    // With nothing counted from ASCII, ASCII at 0 wins the end rule.
    return decideAtEnd(rounded(n));
}

} // namespace kalvora::encoders::pack::dm
