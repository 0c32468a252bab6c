#pragma once

// The messages of the property dialogs, each defined once.

#include <QString>

namespace kalvora::properties::texts {

inline const QString WarningCaption = QStringLiteral("Uyarı");
inline const QString ErrorCaption = QStringLiteral("Hata");
// Confirming a text dialog whose size box shows no entry.
inline const QString SizeNotChosen = QStringLiteral("Yazı boyutunu 1 ile 40 arasında seçiniz.");
// A data field a picture block cannot take its picture from.
inline const QString FieldHoldsNoPicture = QStringLiteral("Alan Resim Bilgisi İçermiyor !");
// The captions of the dialogs.
inline const QString Ozellikleri = QStringLiteral("Özellikleri");
inline const QString Ozellikler = QStringLiteral("Özellikler");

} // namespace kalvora::properties::texts
