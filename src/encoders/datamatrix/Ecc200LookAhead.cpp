/*
 * Runs the cost race described in the header. startCounters seeds four counters in hundredths from
 * the encodation in force, and count adds each character's cost. decide is tried after every
 * character from the fifth on and stops the scan at the first clear winner; decideAtEnd settles
 * the choice when the data run out.
 */
#include "encoders/datamatrix/Ecc200LookAhead.h"

#include "encoders/common/Ecc200CharValues.h"

namespace kalvora::encoders {
namespace {

struct Counters {
    long a, c, t, b;
};

Counters startCounters(enumMode current)
{
    if (current == enumMode::mdAscii)
        return {0, 100, 100, 125};
    Counters k{100, 200, 200, 225};
    if (current == enumMode::mdC40)
        k.c = 0;
    else if (current == enumMode::mdText)
        k.t = 0;
    else
        k.b = 0;
    return k;
}

long c40Cost(std::uint8_t v, bool text)
{
    if (v >= 128)
        return 266;
    // One value costs 66 hundredths because three values share two codewords. A byte from 128
    // costs a flat 266, whatever its shifted value.
    return c40ValueCount(v, text) == 1 ? 66 : 133;
}

void count(Counters& k, std::uint8_t v)
{
    k.a += (v >= '0' && v <= '9') ? 50 : v >= 128 ? 200 : 100;
    k.c += c40Cost(v, false);
    k.t += c40Cost(v, true);
    k.b += 100;
}

bool below(long x, long p, long q, long r)
{
    return x < p && x < q && x < r;
}

enumMode decide(const Counters& k)
{
    if (below(k.a + 100, k.c, k.t, k.b))
        return enumMode::mdAscii;
    if (k.b + 100 < k.a || (k.b + 100 < k.t && k.b + 100 < k.c))
        return enumMode::mdBase256;
    if (below(k.t + 100, k.a, k.c, k.b))
        return enumMode::mdText;
    if (below(k.c + 100, k.a, k.t, k.b))
        return enumMode::mdC40;
    return enumMode::mdAuto; // undecided
}

enumMode decideAtEnd(const Counters& k)
{
    if (below(k.a, k.c, k.t, k.b))
        return enumMode::mdAscii;
    if (below(k.t, k.a, k.c, k.b))
        return enumMode::mdText;
    if (below(k.b, k.a, k.c, k.t))
        return enumMode::mdBase256;
    return enumMode::mdC40;
}

} // namespace

enumMode ecc200LookAhead(std::span<const std::uint8_t> data, std::size_t p, enumMode current)
{
    Counters k = startCounters(current);
    // Example: from ASCII, "ABCDEF" is still undecided after five letters (a 500, c 430). After
    // the sixth it picks C40, because c + 100 = 596 is below a 600, t 898 and b 725.
    for (std::size_t i = p, counted = 1; i < data.size(); ++i, ++counted) {
        count(k, data[i]);
        if (counted > 4) {
            const enumMode choice = decide(k);
            if (choice != enumMode::mdAuto)
                return choice;
        }
    }
    // When the data from p are empty, the start counters decide, so ASCII wins when ASCII is in
    // force. Remaining ties fall to C40.
    return decideAtEnd(k);
}

} // namespace kalvora::encoders
