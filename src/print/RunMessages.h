#pragma once

#include <QString>

namespace kalvora::print {

// The data source of a design could not be opened; the driver's message follows.
inline constexpr char16_t NoDataSourceMessage[] = u"Veritabanına Ulaşılamadı !\rHata: ";
// The repeat field named by the design is not in the data set.
inline constexpr char16_t RepeatFieldMissingMessage[] = u"'%1' alanı bulunamadı";
// The repeat field of a record holds no whole number.
inline constexpr char16_t RepeatValueInvalidMessage[] = u"'%1' geçerli bir tamsayı değil";
// No print job could be started on the printer.
inline constexpr char16_t PrintJobFailedMessage[] = u"Yazdırma başlatılamadı: %1";

// The status label of a run: " Etiket: %10d", a carriage return, " Sayfa : %10d".
QString statusText(qint64 labelNo, qint64 page);

} // namespace kalvora::print
