#pragma once
// The Data Matrix encodation scheme in force while the pack's encoder writes the data.

namespace kalvora::encoders::pack::dm {

enum class Scheme { Ascii, C40, Text, X12, Edifact, Base256 };

} // namespace kalvora::encoders::pack::dm
