#pragma once
// Data Matrix data codewords: the body of the encodation (everything that does not depend on the
// symbol size) and its completion for a given data capacity.
#include "encoders/pack/DataMatrixSettings.h"
#include "encoders/pack/DmScheme.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kalvora::encoders::pack::dm {

struct Body {
    std::vector<int> codewords;
    Scheme scheme = Scheme::Ascii;           // in force at the end
    std::vector<int> pendingValues;          // C40/Text/X12/EDIFACT values not yet packed
    std::vector<int> pendingSizes;           // values per pending character
    std::vector<unsigned char> pendingChars; // the characters themselves
    std::vector<std::size_t> edifactGroups;  // codeword index where each EDIFACT group starts
};

Body encodeBody(std::string_view data, DataMatrixEncoding encoding, bool fnc1First);

// The codewords when the symbol holds `capacity` data codewords (end of data rules, unlatch), before
// pads; nothing when they do not fit or would be misread there.
std::optional<std::vector<int>> finishBody(const Body& body, int capacity);

} // namespace kalvora::encoders::pack::dm
