/*
 * Checks the print-list form in a fixed order and turns a passing form into one row per serial,
 * each row carrying both GS1 texts. ValidatePrintList must pass before BuildPrintRows, which
 * returns no rows for unreadable numbers and relies on the range checks for everything else.
 */
#include "frontend/PrintListRules.h"

#include "frontend/Gs1Strings.h"
#include "frontend/Messages.h"
#include "frontend/SerialCount.h"
#include "frontend/StockCardRules.h"

namespace kalvora::frontend {

namespace {

constexpr int LastStorableSerial = 32767; // STOKLAR.SERINO is a 16-bit column

// Every range failure is reported on the start field with the same message. Example: start 7 and
// end 5 give a count of -1 and fail; with serial updating on, an end of 40000 fails even though
// the rows themselves could hold it.
std::optional<PrintListError> checkRange(const PrintListInput& input)
{
    const PrintListError rangeError{PrintField::SeriBaslangic, text::SeriHatasi};
    const auto first = ReadWholeNumber(input.seriBaslangic);
    const auto last = ReadWholeNumber(input.seriBitis);
    if (!first || !last)
        return rangeError;
    if (qint64(*last) - qint64(*first) + 1 <= 0)
        return rangeError;
    if (input.updateSerial && *last > LastStorableSerial)
        return rangeError;
    return std::nullopt;
}

} // namespace

std::optional<PrintListError> ValidatePrintList(const PrintListInput& input)
{
    if (input.barkod.trimmed().isEmpty())
        return PrintListError{PrintField::Barkod, text::BarkodBos};
    // Unlike the other fields, the description is not trimmed, so spaces alone pass.
    if (input.aciklama.isEmpty())
        return PrintListError{PrintField::Aciklama, text::AciklamaBos};
    if (input.parti.trimmed().isEmpty())
        return PrintListError{PrintField::Parti, text::PartiBos};
    if (input.seriBaslangic.trimmed().isEmpty())
        return PrintListError{PrintField::SeriBaslangic, text::SeriBaslangicBos};
    if (input.seriBitis.trimmed().isEmpty())
        return PrintListError{PrintField::SeriBitis, text::SeriBitisBos};
    if (auto error = checkRange(input))
        return error;
    if (!ReadInt16(input.parti))
        return PrintListError{PrintField::Parti, text::PartiSayiDegil};
    return std::nullopt;
}

std::vector<PrintRow> BuildPrintRows(const PrintListInput& input)
{
    std::vector<PrintRow> rows;
    const auto first = ReadWholeNumber(input.seriBaslangic);
    const auto last = ReadWholeNumber(input.seriBitis);
    const auto parti = ReadInt16(input.parti);
    if (!first || !last || !parti)
        return rows;
    // Start 5 and end 7 give rows for serials 5, 6 and 7, all with the input's barcode.
    for (qint64 s = *first; s <= *last; ++s) {
        PrintRow row{input.barkod, input.kod, input.aciklama, int(s), *parti, input.tarih, {}, {}};
        // The strings are made from the values as stored: a lot "012" is the number 12.
        const LabelData label{row.barkod, QString::number(row.seri), row.tarih, QString::number(row.parti)};
        row.optikBarkodTum = OptikBarkodTum(label);
        row.optikYaziTum = OptikYaziTum(label);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace kalvora::frontend
