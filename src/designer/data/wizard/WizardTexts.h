#pragma once

// The texts of the connection wizard and the data-link dialog that more than one place uses.

namespace kalvora::app::wizard {

inline constexpr char16_t WarningCaption[] = u"Uyarı";
inline constexpr char16_t ErrorCaption[] = u"Hata";
inline constexpr char16_t NoServerMessage[] = u"Lütfen Sunucu Adını Giriniz !";
inline constexpr char16_t NoDatabaseMessage[] = u"Lütfen Database Adını Giriniz !!";
inline constexpr char16_t NoDataMessage[] = u"Lütfen Bir Database Seçin!";
inline constexpr char16_t FileNotFoundMessage[] = u"Girdiğiniz Dosya Bulunamıyor !";
// Followed by the driver's own message.
inline constexpr char16_t ConnectFailedMessage[] = u"Bağlantı kurulamadı.\nHata: ";
inline constexpr char16_t ConnectedMessage[] = u"Bağlantı başarılı.";
// Followed by the credential store's message.
inline constexpr char16_t PasswordNotKeptMessage[] = u"Parola saklanamadı; bağlantı kaydedilmedi.\nHata: ";
inline constexpr char16_t RecordCountCaption[] = u"Toplam Kayıt Sayısı: ";
inline constexpr char16_t NoRecordsCaption[] = u"Toplam Kayıt Sayısı: Data Yok..";
inline constexpr char16_t ParadoxTextRouteHint[] =
    u"Bir tablo okunamazsa Paradox'tan metin dosyası (.txt veya .csv) olarak dışa aktarıp \"Yazı Dosyası\" ile "
    u"bağlanabilirsiniz.";

} // namespace kalvora::app::wizard
