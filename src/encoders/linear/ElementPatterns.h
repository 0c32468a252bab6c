#pragma once

#include <string>
#include <string_view>

namespace kalvora::encoders {

// Expands a narrow/wide element string ('0'/'N' narrow, '1'/'W' wide; bar first, alternating
// with spaces) into modules, a wide element being `wide` modules.
void AppendElements(std::string& out, std::string_view elements, int wide);

} // namespace kalvora::encoders
