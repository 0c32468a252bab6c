/*
 * Holds the user-facing texts as inline constants, so each is one shared object across every file
 * that includes it; the windows pass them as titles and messages to the Prompts callbacks.
 */
#pragma once

// Every text Pravento shows the user, defined once.

#include <QString>

namespace kalvora::frontend::text {

inline const QString HataBaslik = QStringLiteral("Hata");
inline const QString BilgiBaslik = QStringLiteral("Bilgi");
// Title of the confirmation after print rows are added; unlike the other titles it is written in
// lower case.
inline const QString EklemeBilgiBaslik = QStringLiteral("bilgi");
inline const QString SoruBaslik = QStringLiteral("Soru");

inline const QString VerilerBulunamadi = QStringLiteral("Veriler Bulunamadı !");
inline const QString VeriYok = QStringLiteral("Veri Yok");

// The stock card checks and the print-list checks share these empty-field texts.
inline const QString BarkodBos = QStringLiteral("Barkod Boş Olamaz !");
inline const QString KodBos = QStringLiteral("Kod Boş Olamaz !");
inline const QString AciklamaBos = QStringLiteral("Açıklama Boş Olamaz !");
inline const QString HataliFiyat = QStringLiteral("Hatalı Fiyat !");
inline const QString HataliSonSeri = QStringLiteral("Hatalı Son Seri !");

inline const QString PartiBos = QStringLiteral("Parti Boş olamaz !");
// The range in this text matches what ReadInt16 accepts for the lot.
inline const QString PartiSayiDegil = QStringLiteral("Parti -32768 ile 32767 Arasında Bir Tam Sayı Olmalıdır !");
inline const QString SeriBaslangicBos = QStringLiteral("Seri Başlangıç Boş Olamaz !");
inline const QString SeriBitisBos = QStringLiteral("Seri Bitiş Boş Olamaz !");
inline const QString SeriHatasi = QStringLiteral("Seri Başlangıç veya Seri Bitişinde Hata Var !");
inline const QString EklemeBitti = QStringLiteral("Ekleme İşlemi Bitti !");
inline const QString EklemeOlmadi = QStringLiteral("Baskı Listesine Eklenemedi !");

inline const QString SilmeSorusu = QStringLiteral("Baskı Listesini Silmek İstiyor musunuz ?");
inline const QString ListeSilindi = QStringLiteral("Baskı Listesi Silindi !");
inline const QString TasarimSecilmedi = QStringLiteral("Tasarım Seçilmedi !");
inline const QString TasarimciBaslamadi = QStringLiteral("Tasarım Programı Başlatılamadı !");

// Only a prefix; the print list appends its row count after it.
inline const QString EtiketSayisi = QStringLiteral("Etiket Sayısı: ");

} // namespace kalvora::frontend::text
