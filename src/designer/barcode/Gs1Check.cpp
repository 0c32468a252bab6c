/*
 * Checks an "(AI)data" element string in two passes. The GS1 conversion finds the first syntax or
 * content error. A local split then reads the elements that lie before that error, with each
 * identifier's title and, for identifiers ending in a check digit, the expected digit. A wrong
 * check digit is kept only when nothing earlier failed, and a conversion error then replaces it.
 * All positions are 1-based characters.
 */
#include "designer/barcode/Gs1Check.h"

#include "encoders/gs1/Gs1AiTable.h"
#include "encoders/gs1/Gs1Conversion.h"
#include "encoders/linear/DigitRules.h"

namespace kalvora::dialogs {

namespace {

std::optional<QChar> expectedCheckDigit(const QString& identifier, const QString& data, int fullLength)
{
    const std::string digits = data.toStdString();
    // An expected digit is given only for data at the identifier's full length and all digits;
    // shorter or non-digit data is left to the conversion.
    if (!encoders::gs1::endsInCheckDigit(identifier.toStdString()) || int(data.size()) != fullLength
        || !encoders::AllDigits(digits))
        return std::nullopt;
    // The Mod 10 digit is computed over every digit except the last, which is the one being
    // checked.
    return QChar(encoders::Mod10CheckDigit(std::string_view(digits).substr(0, digits.size() - 1)));
}

// The elements of a string in the "(AI)data" form, each with where its data starts (0-based);
// stops at the first piece that is no element.
std::vector<std::pair<Gs1Element, int>> splitElements(const QString& text)
{
    std::vector<std::pair<Gs1Element, int>> elements;
    qsizetype at = 0;
    // Text that does not start with "(" yields no elements.
    while (at < text.size() && text[at] == u'(') {
        const qsizetype close = text.indexOf(u')', at + 1);
        if (close < 0)
            break;
        // Data runs up to the next "(" or to the end. In "(01)12345(10)AB" the first data is
        // "12345", starting at 0-based index 4.
        qsizetype next = text.indexOf(u'(', close + 1);
        if (next < 0)
            next = text.size();
        Gs1Element element{text.mid(at + 1, close - at - 1), {}, text.mid(close + 1, next - close - 1), {}};
        if (const auto* entry = encoders::gs1::findApplicationIdentifier(element.identifier.toStdString())) {
            element.title = QString::fromUtf8(entry->title.data(), qsizetype(entry->title.size()));
            element.expectedCheck = expectedCheckDigit(element.identifier, element.data, entry->maxLength);
        }
        elements.emplace_back(std::move(element), int(close + 1));
        at = next;
    }
    return elements;
}

// From the error's position to the end of its element.
int errorLength(const QString& text, int position)
{
    const qsizetype next = text.indexOf(u'(', position);
    // The search starts at the character after `position`, which is 1-based. In "(01)12345(10)AB",
    // position 6 finds "(" at index 9 and gives length 4, covering "2345". The length is at least
    // 1.
    return int(std::max<qsizetype>((next < 0 ? text.size() : next) - (position - 1), 1));
}

// The conversion counts UTF-8 bytes; the memo counts characters.
int characterPosition(const std::string& utf8, int bytePosition)
{
    // The position is a 1-based byte, so the bytes before it are turned into characters and
    // counted. In "(10)ÇA", byte 7 is "A"; the first 6 bytes decode to 5 characters, giving
    // position 6.
    return int(QString::fromUtf8(utf8.data(), bytePosition - 1).size()) + 1;
}

} // namespace

QString gs1CheckDigitMessage(QChar expected)
{
    return QStringLiteral("Kontrol hanesi yanlış, olması gereken: %1").arg(expected);
}

Gs1Check checkGs1(const QString& text)
{
    Gs1Check check;
    const std::string utf8 = text.toStdString();
    auto converted = encoders::gs1::convertClassic(utf8);
    if (converted.error.failed())
        converted.error.position = characterPosition(utf8, converted.error.position);
    for (auto& [element, dataAt] : splitElements(text)) {
        // dataAt plus the data's length is the 1-based position of the data's last character: 4 +
        // 5 = 9 for "12345" above.
        const int elementEnd = dataAt + int(element.data.size());
        // An element whose data reaches the conversion error is dropped with everything after it,
        // so elements holds only those wholly before the error.
        if (converted.error.failed() && converted.error.position <= elementEnd)
            break;
        const bool wrongCheck = element.expectedCheck && element.data.back() != *element.expectedCheck;
        // Only the first wrong check digit is kept, marking that single last character.
        if (wrongCheck && check.ok()) {
            check.error = gs1CheckDigitMessage(*element.expectedCheck);
            check.position = elementEnd;
            check.length = 1;
        }
        check.elements.push_back(std::move(element));
    }
    // The conversion error overrides a check-digit error found earlier.
    if (converted.error.failed()) {
        check.error = QString::fromStdString(converted.error.text);
        check.position = converted.error.position;
        check.length = errorLength(text, check.position);
    }
    return check;
}

} // namespace kalvora::dialogs
