/*
 * Converts GS1 content from one of four input forms into the run-together form the encoders take.
 * convertGs1 chooses the form. Content with no FNC1, or with separators already written in, passes
 * through unchanged. The percent and tilde forms only swap marks for the group separator and never
 * fail. The classic "(AI)data" form is checked element by element against the identifier table,
 * and it is the only form that can return an error, with a 1-based position.
 */
#include "encoders/gs1/Gs1Conversion.h"

#include <cstddef>

#include "encoders/gs1/Gs1AiTable.h"
#include "encoders/packresult/PackMessages.h"

#include <algorithm>

namespace kalvora::encoders::gs1 {
namespace {

using pack::PackErrorCode;
namespace msg = pack::messages;

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isTildeMark(char c)
{
    return c == '~' || c == '[';
}

// Positions are 0-based indexes into the content, and errors report them 1-based, so a stray
// character at index 0 is reported at 1.
Gs1Conversion failure(PackErrorCode code, std::string text, std::size_t index)
{
    return Gs1Conversion{{}, pack::makeError(code, std::move(text), static_cast<int>(index) + 1)};
}

// One "(identifier)data" element, located in the content.
struct Element {
    std::string_view identifier;
    std::string_view data;
    std::size_t identifierAt = 0;
    std::size_t dataAt = 0;
};

// Checks one element against the table; an empty error means the element is good.
pack::PackError checkElement(const Element& element, const AiEntry*& entry)
{
    // On return, entry is set whenever the identifier was found, even if a later check fails, and
    // callers read it only when no error comes back. Identifier errors point at the identifier's
    // first character, and value errors point at the data's first character.
    const int at = static_cast<int>(element.identifierAt) + 1;
    if (element.identifier.empty() || !allDigits(element.identifier))
        return pack::makeError(PackErrorCode::erGS1_AI_MustBeInteger, std::string(msg::kGs1AiMustBeInteger), at);
    entry = findApplicationIdentifier(element.identifier);
    if (!entry)
        return pack::makeError(PackErrorCode::erGS1_AI_NotFound, std::string(msg::kGs1AiNotFound), at);
    const int dataAt = static_cast<int>(element.dataAt) + 1;
    const int length = static_cast<int>(element.data.size());
    // The length is checked against the entry's inclusive range before the digit test, so a value
    // that is too long and not numeric reports the length error.
    if (length < entry->minLength || length > entry->maxLength)
        return pack::makeError(PackErrorCode::erGS1_BadValueLength,
                               msg::gs1BadValueLength(entry->minLength, entry->maxLength), dataAt);
    if (entry->mustBeDigits() && !allDigits(element.data))
        return pack::makeError(PackErrorCode::erGS1_ValueMustBeInteger, std::string(msg::kGs1ValueMustBeInteger),
                               dataAt);
    return {};
}

} // namespace

std::string convertPercent(std::string_view content)
{
    std::string out;
    out.reserve(content.size());
    // A doubled '%' writes one literal '%'. Any other '%', including a final one, becomes the
    // group separator, so "10AB%2112" gives "10AB", GS, "2112".
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] != '%') {
            out += content[i];
        } else if (i + 1 < content.size() && content[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += kGroupSeparator;
        }
    }
    return out;
}

std::string convertTilde(std::string_view content)
{
    std::string out;
    out.reserve(content.size());
    if (content.empty())
        return out;
    // The first character is copied even if it is a mark, so a leading '~' or '[' survives.
    out += content[0];
    for (std::size_t i = 1; i < content.size(); ++i) {
        const char c = content[i];
        if (!isTildeMark(c)) {
            out += c;
        } else if (i + 1 < content.size() && isTildeMark(content[i + 1])) {
            out += c;
            ++i;
        } else if (i + 1 < content.size()) {
            out += kGroupSeparator;
        }
    }
    return out;
}

Gs1Conversion convertClassic(std::string_view content)
{
    std::string out;
    std::size_t i = 0;
    // Each element must start with '(' and close with ')'. Its data runs to the next '(' or to the
    // end, so data cannot contain '('. Empty content gives empty text and no error.
    while (i < content.size()) {
        if (content[i] != '(')
            return failure(PackErrorCode::erGS1, std::string(msg::kGs1Syntax), i);
        const std::size_t close = content.find(')', i + 1);
        if (close == std::string_view::npos)
            return failure(PackErrorCode::erGS1, std::string(msg::kGs1Syntax), i);
        std::size_t end = content.find('(', close + 1);
        if (end == std::string_view::npos)
            end = content.size();
        // identifierAt is the character after '(' and dataAt is the character after ')'.
        const Element element{content.substr(i + 1, close - i - 1), content.substr(close + 1, end - close - 1), i + 1,
                              close + 1};
        const AiEntry* entry = nullptr;
        pack::PackError error = checkElement(element, entry);
        if (error.failed())
            return Gs1Conversion{{}, std::move(error)};
        out.append(element.identifier).append(element.data);
        const bool last = end == content.size();
        // A separator follows every element but the last, unless its data fills the entry's
        // maximum length. For "(10)AB(21)1", if the entry for 10 allows more than two characters,
        // the output is "10AB", GS, "211".
        if (!last && static_cast<int>(element.data.size()) != entry->maxLength)
            out += kGroupSeparator;
        i = end;
    }
    return Gs1Conversion{std::move(out), {}};
}

Gs1Conversion convertGs1(std::string_view content, Fnc1Type type, Fnc1InputType inputType)
{
    // With no FNC1 the content is not treated as GS1 data, so it passes through whatever inputType
    // says.
    if (type == Fnc1Type::fnc1None)
        return Gs1Conversion{std::string(content), {}};
    switch (inputType) {
    case Fnc1InputType::gs1Separators: return Gs1Conversion{std::string(content), {}};
    case Fnc1InputType::gs1Percent: return Gs1Conversion{convertPercent(content), {}};
    case Fnc1InputType::gs1Tilde: return Gs1Conversion{convertTilde(content), {}};
    case Fnc1InputType::gs1Classic: break;
    }
    return convertClassic(content);
}

} // namespace kalvora::encoders::gs1
