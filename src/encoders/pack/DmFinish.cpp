// End of data in the Data Matrix encodation schemes (ISO/IEC 16022, 5.2.5.2, 5.2.7.2, 5.2.8.2).
#include "encoders/pack/DmEncodation.h"

#include "encoders/common/Ecc200CharValues.h"
#include "encoders/common/Ecc200Codewords.h"

#include <algorithm>

namespace kalvora::encoders::pack::dm {
namespace {

std::vector<int> asciiCodewords(const std::vector<unsigned char>& chars)
{
    std::vector<int> out;
    for (unsigned char c : chars)
        appendEcc200AsciiByte(out, c);
    return out;
}

// C40, Text, X12: whole triples; two values completing the symbol exactly are padded with Shift 1
// (not in X12); otherwise the characters of an incomplete triple go in ASCII. The unlatch is written
// wherever capacity remains, except before a single ASCII codeword that ends the symbol.
std::vector<int> finishTriples(const Body& body, int capacity)
{
    std::vector<int> out = body.codewords;
    std::vector<int> values = body.pendingValues;
    const int afterTriples = static_cast<int>(out.size() + 2 * (values.size() / 3));
    if (values.size() % 3 == 2 && body.scheme != Scheme::X12 && capacity - afterTriples == 2) {
        values.push_back(0);
        appendC40Triplets(out, values);
        return out;
    }
    std::vector<unsigned char> tail;
    std::size_t chars = body.pendingChars.size();
    while (values.size() % 3 != 0) {
        --chars;
        values.resize(values.size() - static_cast<std::size_t>(body.pendingSizes[chars]));
        tail.insert(tail.begin(), body.pendingChars[chars]);
    }
    appendC40Triplets(out, values);
    const std::vector<int> ascii = asciiCodewords(tail);
    const int remaining = capacity - static_cast<int>(out.size());
    if (!(ascii.size() == 1 && remaining == 1) && remaining > 0)
        out.push_back(kEcc200Unlatch);
    out.insert(out.end(), ascii.begin(), ascii.end());
    return out;
}

// EDIFACT: with at most two codewords left the rest goes in ASCII without unlatch; otherwise the
// remaining values and the unlatch form a last, shorter group.
std::vector<int> finishEdifact(const Body& body, int capacity, std::vector<std::size_t>& groups)
{
    std::vector<int> out = body.codewords;
    const int remaining = capacity - static_cast<int>(out.size());
    const std::size_t pending = body.pendingValues.size();
    const std::vector<int> ascii = [&] {
        std::vector<int> cw;
        // The pending values are the characters' own codes minus 64 above 63: recover them.
        for (int v : body.pendingValues)
            appendEcc200AsciiByte(cw, static_cast<std::uint8_t>(v < 32 ? v + 64 : v));
        return cw;
    }();
    if (remaining <= 2 && static_cast<int>(ascii.size()) <= remaining) {
        out.insert(out.end(), ascii.begin(), ascii.end());
        return out;
    }
    if (remaining <= 0 && pending == 0)
        return out;
    std::vector<int> values = body.pendingValues;
    values.push_back(kEdifactUnlatch);
    groups.push_back(out.size());
    appendEdifactValues(out, values);
    return out;
}

} // namespace

std::optional<std::vector<int>> finishBody(const Body& body, int capacity)
{
    std::vector<std::size_t> groups = body.edifactGroups;
    std::vector<int> out;
    if (body.scheme == Scheme::Edifact)
        out = finishEdifact(body, capacity, groups);
    else if (body.scheme == Scheme::Ascii || body.scheme == Scheme::Base256)
        out = body.codewords;
    else
        out = finishTriples(body, capacity);
    if (static_cast<int>(out.size()) > capacity)
        return std::nullopt;
    // A reader takes an EDIFACT group only where more than two codewords are left.
    const bool misread =
        std::any_of(groups.begin(), groups.end(), [&](std::size_t g) { return capacity - static_cast<int>(g) <= 2; });
    if (misread)
        return std::nullopt;
    return out;
}

} // namespace kalvora::encoders::pack::dm
