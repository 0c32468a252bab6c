/*
 * Expands narrow/wide element strings into modules. Even-indexed elements are dark, and wide ones
 * are `wide` modules long.
 */
#include "encoders/linear/ElementPatterns.h"

namespace kalvora::encoders {

void AppendElements(std::string& out, std::string_view elements, int wide)
{
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const bool isWide = elements[i] == '1' || elements[i] == 'W';
        out.append(isWide ? static_cast<std::size_t>(wide) : 1, i % 2 == 0 ? '1' : '0');
    }
}

} // namespace kalvora::encoders
