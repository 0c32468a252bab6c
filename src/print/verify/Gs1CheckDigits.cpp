/*
 * Walks a GS1 element string element by element: identifierAt finds the application identifier at
 * the current position in the table, the entry's lengths decide where its data ends, and elements
 * whose identifier ends in a check digit have that digit recomputed. The first wrong digit is
 * reported with the digit found and the digit expected; an identifier the table does not know ends
 * the walk with no error.
 */
#include "print/verify/Gs1CheckDigits.h"

#include "encoders/gs1/Gs1AiTable.h"
#include "encoders/gs1/Gs1Settings.h"
#include "encoders/linear/DigitRules.h"

#include <string>

namespace kalvora::print {

namespace {

// The identifier at `at` and its table entry; nothing when no entry takes those digits.
std::optional<std::pair<std::string, const encoders::gs1::AiEntry*>> identifierAt(const std::string& text,
                                                                                  std::size_t at)
{
    // Prefixes of 2, 3 and then 4 characters are tried, and the shortest one the table knows wins.
    for (std::size_t length = 2; length <= 4 && at + length <= text.size(); ++length) {
        const std::string id = text.substr(at, length);
        if (const auto* entry = encoders::gs1::findApplicationIdentifier(id))
            return std::make_pair(id, entry);
    }
    return std::nullopt;
}

} // namespace

std::optional<Gs1CheckDigitError> findGs1CheckDigitError(const QString& elements)
{
    const std::string text = elements.toStdString();
    std::size_t at = 0;
    while (at < text.size()) {
        const auto found = identifierAt(text, at);
        if (!found)
            return std::nullopt;
        const auto& [id, entry] = *found;
        at += id.size();
        // A fixed-length element takes exactly maxLength characters; a variable one runs to the
        // next GS, and find returns npos when none follows.
        std::size_t end = entry->minLength == entry->maxLength ? at + std::size_t(entry->maxLength)
                                                               : text.find(encoders::gs1::kGroupSeparator, at);
        // Clamps both a fixed length past the end and npos to the end of the text.
        end = std::min(end, text.size());
        const std::string data = text.substr(at, end - at);
        // Only complete, all-digit data is checked; a short or non-numeric element is skipped. For
        // "0109501101530003" the identifier "01" is found, 14 data characters follow, and the last
        // is compared with the digit computed from the first 13.
        if (encoders::gs1::endsInCheckDigit(id) && data.size() == std::size_t(entry->maxLength)
            && encoders::AllDigits(data)) {
            const char expected = encoders::Mod10CheckDigit(std::string_view(data).substr(0, data.size() - 1));
            if (expected != data.back())
                return Gs1CheckDigitError{QString::fromStdString(id), QChar(data.back()), QChar(expected)};
        }
        at = end;
        // Steps over the GS that ends a variable-length element.
        if (at < text.size() && text[at] == encoders::gs1::kGroupSeparator)
            ++at;
    }
    return std::nullopt;
}

} // namespace kalvora::print
