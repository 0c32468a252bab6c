#pragma once

#include <QString>

namespace kalvora::print {

// The texts of barcode verification; each rule follows "Barkod "block", kayıt N: ".

// One problem: the block's name, the record number, the rule.
inline constexpr char16_t VerifyProblemMessage[] = u"Barkod \"%1\", kayıt %2: %3";
// The run stopped before the label of the record was printed; the problems follow on new lines.
inline constexpr char16_t VerifyStoppedMessage[] = u"Barkod doğrulanamadı, baskı kayıt %1 etiketinden önce durduruldu";
// The print dialog's check box.
inline constexpr char16_t VerifyOptionCaption[] = u"Yazdırmadan önce barkodları doğrula";
// Above the problems of a preview.
inline constexpr char16_t VerifyPreviewOutcome[] = u"Önizlenen etiketlerin barkodlarında %1 sorun bulundu.";
// A warning does not stop the run.
inline constexpr char16_t VerifyWarningPrefix[] = u"Uyarı: ";

// The encoder refused the value, with its reason and without.
inline constexpr char16_t NotEncodableRule[] = u"değer bu barkod türüyle kodlanamıyor (%1)";
inline constexpr char16_t NotEncodableBareRule[] = u"değer bu barkod türüyle kodlanamıyor";
// What was drawn could not be read back.
inline constexpr char16_t UnreadableRule[] = u"okunamadı";
// No reader here takes the symbology, so the symbol prints unread (warning).
inline constexpr char16_t NoReaderRule[] = u"doğrulanamadı: okuyucu bu türü desteklemiyor";
// What was read differs from the content.
inline constexpr char16_t ContentMismatchRule[] = u"okunan \"%1\", olması gereken \"%2\"";
// A GS1 symbol that did not announce GS1 data.
inline constexpr char16_t Gs1IdentifierRule[] = u"GS1 tanıtıcısı %1 okunmadı (okunan %2)";
// A GS1 element whose check digit is wrong.
inline constexpr char16_t Gs1CheckDigitRule[] = u"GS1 (%1) denetim hanesi yanlış: %2 değil %3 olmalı";
// A module narrower than two printer dots.
inline constexpr char16_t ModuleDotsRule[] = u"modül genişliği %1 nokta (en az 2)";
// A module narrower than the symbology's least X-dimension.
inline constexpr char16_t MinimumModuleRule[] = u"modül genişliği %1 mm (%2 için en az %3 mm)";
// A linear module that is no whole number of printer dots (warning).
inline constexpr char16_t BarWidthErrorRule[] = u"modül %1 nokta; noktaya yuvarlanınca çubuklar %%2 sapar";
// A 2D module that is no whole number of printer dots (warning).
inline constexpr char16_t FractionalModuleRule[] = u"modül %1 nokta; kesirli noktaya ölçeklenmiş";
// Another block lies in the quiet zone.
inline constexpr char16_t QuietZoneCoveredRule[] = u"sessiz bölge \"%1\" bloğuyla örtülüyor";

// A length for these texts: at most `decimals` places, a decimal comma, no trailing zeros.
QString verifyNumber(double value, int decimals);

} // namespace kalvora::print
