/*
 * Gathers the shell's user-facing strings as C++17 inline constants, so every translation unit
 * that includes them shares one object for each name. Dialog captions, file filters, start screen
 * captions and file names all come from here, and the other shell files use these constants rather
 * than literals.
 */
#pragma once

// The designer shell's user-facing texts, each defined once.

#include <QString>

namespace kalvora::app::texts {

inline const QString ProductTitle = QStringLiteral("Kalvora v5.1");
inline const QString ApplicationTitle = QStringLiteral("Kalvora v5.0");
inline const QString DesignTitlePrefix = QStringLiteral("Kalvora -[");
inline const QString VersionText = QStringLiteral("v5.1");

// This is the caption of the Yes/No/Cancel box in ShellPrompts::standard.
inline const QString Question = QStringLiteral("Soru");
// This is the caption of the critical box that showError opens.
inline const QString ErrorCaption = QStringLiteral("Hata");
inline const QString SaveChangesBeforeReplacing = QStringLiteral("Değişiklikleri Kaydetmek İster misiniz !");
inline const QString SaveChangesBeforeClosing = QStringLiteral("Değişiklikler Kayıt Edilsin mi ?");

// printerPanelText fills %1 with the printer name, %2 with DpiX and %3 with DpiY, in that order.
inline const QString PrinterPanel = QStringLiteral("Yazıcı: %1 (%2x%3)");

// The trailing "*" also matches extensions that only begin with "bed", while the save filter below
// accepts *.bed alone.
inline const QString OpenFilter = QStringLiteral("Etiket (*.bed*)");
inline const QString SaveFilter = QStringLiteral("Barkod Etiket (*.bed)");
inline const QString UntitledFileName = QStringLiteral("isimsiz.bed");
// The suffix has no leading dot, which is the form QFileDialog::setDefaultSuffix expects;
// askSavePath appends it when the user types no extension.
inline const QString DefaultSuffix = QStringLiteral("bed");
inline const QString SizesLabel = QStringLiteral("Boyutlar: ");
inline const QString DescriptionLabel = QStringLiteral("Açıklama:\n");
inline const QString NoPreview = QStringLiteral("(None)");

inline const QString DescriptionCaption = QStringLiteral("Etiket Açıklama");
// These button texts go with DescriptionAnswer's result codes 1 and 2.
inline const QString Ok = QStringLiteral("Tamam");
inline const QString Cancel = QStringLiteral("Vazgeç");

// When this checkbox is checked the start screen is hidden, so the stored Visible value is the
// inverse of the box.
inline const QString DontShowStartScreen = QStringLiteral("Bu ekranı gösterme");
inline const QString TileNewDesign = QStringLiteral("Yeni Tasarım");
inline const QString TileOpen = QStringLiteral("Aç");
inline const QString TileTutorial = QStringLiteral("İzle Öğren");
inline const QString TileHelp = QStringLiteral("Yardım");

// The recent list's file in the documents folder and the help file in the program's data folder.
inline const QString RecentListFileName = QStringLiteral("barkodmenuler.ini");
inline const QString HelpFileName = QStringLiteral("kalvorahelp.html");

} // namespace kalvora::app::texts
