/*
 * The user-facing Turkish strings of the recovery dialog and of a failed recovery write, shared by
 * every file that includes this header.
 */
#pragma once

// The texts of the designer's crash recovery, each defined once.

#include <QString>

namespace kalvora::app::texts {

inline const QString RecoveryCaption = QStringLiteral("Kurtarılan tasarımlar");
inline const QString RecoveryIntro =
    QStringLiteral("Program beklenmedik biçimde kapandığında kaydedilmemiş olan tasarımlar:");
inline const QString RecoveryName = QStringLiteral("Ad");
inline const QString RecoveryTime = QStringLiteral("Zaman");
inline const QString RecoveryOrigin = QStringLiteral("Özgün yol");
inline const QString RecoveryState = QStringLiteral("Durum");
inline const QString RecoveryNeverSaved = QStringLiteral("(hiç kaydedilmemiş)");
// %1 takes the reader's message; the dialog's state column fills it.
inline const QString RecoveryUnreadable = QStringLiteral("Okunamıyor: %1");
inline const QString RecoveryRestore = QStringLiteral("Geri Yükle");
inline const QString RecoveryDelete = QStringLiteral("Sil");
inline const QString RecoveryLater = QStringLiteral("Daha Sonra");
// This string has one %1 placeholder, for the failure message.
inline const QString RecoveryWriteFailed = QStringLiteral("Kurtarma dosyası yazılamadı: %1");

} // namespace kalvora::app::texts
