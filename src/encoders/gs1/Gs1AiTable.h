#pragma once
// The application identifiers the GS1 conversion knows, in the order they are searched.
#include <span>
#include <string_view>

namespace kalvora::encoders::gs1 {

// What the data of an identifier is; only "must be digits" matters to the conversion.
enum class AiDataKind { Numeric, Date, Decimal, Alphanumeric };

struct AiEntry {
    std::string_view identifier; // two to four digits; a final 'X' stands for any one character
    std::string_view title;
    std::string_view description;
    AiDataKind kind;
    int minLength;
    int maxLength;

    bool mustBeDigits() const { return kind == AiDataKind::Numeric || kind == AiDataKind::Date; }
};

std::span<const AiEntry> applicationIdentifiers();

// The first entry that the identifier matches exactly, or whose final 'X' covers the identifier's
// last character; nullptr when none does.
const AiEntry* findApplicationIdentifier(std::string_view identifier);

// Whether the identifier's data ends in a modulo-10 check digit: SSCC (00), GTIN (01, 02) and
// the GLNs (410 to 417).
bool endsInCheckDigit(std::string_view identifier);

} // namespace kalvora::encoders::gs1
