#pragma once
// The look-ahead test of ISO/IEC 16022 Annex P: which encodation scheme suits the data from a
// position on, given the scheme in force.
#include "encoders/pack/DmScheme.h"

#include <string_view>

namespace kalvora::encoders::pack::dm {

Scheme lookAhead(std::string_view data, std::size_t position, Scheme current);

} // namespace kalvora::encoders::pack::dm
