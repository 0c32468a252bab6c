#pragma once
// From the content bytes to the data codewords, by compaction mode: validation first, then the
// chosen compaction or the automatic walk.
#include "encoders/pdf417/Pdf417Settings.h"

#include <string_view>
#include <vector>

namespace kalvora::encoders::pdf417 {

struct DataCodewords {
    std::vector<int> codewords;
    pack::PackError error;
};

DataCodewords encodeDataCodewords(std::string_view bytes, Pdf417Mode mode);

// The automatic walk over numeric, text and byte runs.
std::vector<int> autoCodeCodewords(std::string_view bytes);

} // namespace kalvora::encoders::pdf417
