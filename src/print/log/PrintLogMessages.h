#pragma once

namespace kalvora::print {

// A reprint reaches a record number its data set no longer has.
inline constexpr char16_t RecordGoneMessage[] = u"%1 numaralı kayıt veri kaynağında artık yok";
// The design file differs from the one the run printed: its path, then the SHA-256 of each.
inline constexpr char16_t DesignChangedMessage[] =
    u"Uyarı: '%1' tasarımı bu baskıdan sonra değişti (SHA-256 %2 yerine %3); değişmiş tasarım yazdırılıyor";
// The design file of the run cannot be read any more.
inline constexpr char16_t DesignMissingMessage[] = u"'%1' tasarım dosyası okunamıyor";
// No run of the log has this number.
inline constexpr char16_t UnknownRunMessage[] = u"Baskı geçmişinde %1 numaralı baskı yok";
// A label range outside the run.
inline constexpr char16_t BadRangeMessage[] = u"Etiket aralığı %1-%2 geçersiz; bu baskıda 1-%3 etiket var";
// The log could not be opened or written; the driver's message follows.
inline constexpr char16_t LogFailedMessage[] = u"Baskı geçmişine yazılamadı: %1";

// How a run ended, as the log lists it.
inline constexpr char16_t RunningText[] = u"sürüyor";
inline constexpr char16_t CompletedText[] = u"tamamlandı";
inline constexpr char16_t CancelledText[] = u"iptal edildi: etiket %1";
inline constexpr char16_t FailedText[] = u"hata: etiket %1: %2";
inline constexpr char16_t ReprintText[] = u"%1 numaralı baskının %2-%3 etiketleri";

} // namespace kalvora::print
