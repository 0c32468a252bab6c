/*
 * Holds the visible texts of the data dialog and the field tree as inline QString constants, so
 * each translation unit that includes this header shares one definition of each. The code that
 * uses them both displays and compares them. FieldTree, for one, knows its clickable hint only by
 * comparing an item's text with ClickToConnect, so editing a text here also changes that match.
 */
#pragma once

// The texts of the data dialog and of the field tree, each defined once.

#include <QString>

namespace kalvora::app::datatexts {

inline const QString Caption = QStringLiteral("Veritabanı");
inline const QString TablesPage = QStringLiteral("Tablolar");
inline const QString SortPage = QStringLiteral("Sıralama");
inline const QString SqlPage = QStringLiteral("SQL");
inline const QString BrowsePage = QStringLiteral("Gözat");
inline const QString KindPrefix = QStringLiteral("Bağlantı Türü: ");
inline const QString EditConnection = QStringLiteral("&Bağlantı Düzenle");
inline const QString Ok = QStringLiteral("&Tamam");
inline const QString Cancel = QStringLiteral("&Vazgeç");
inline const QString UseData = QStringLiteral("Data Kullan");
inline const QString CustomSql = QStringLiteral("Özel Sql Kullan");
inline const QString FieldsBox = QStringLiteral(" Alanlar ");
inline const QString SortBox = QStringLiteral(" Sıralar ");
inline const QString FieldColumn = QStringLiteral("Alan");
inline const QString OrderColumn = QStringLiteral("Tipi");
inline const QString MoveDown = QStringLiteral("Aşağı");
inline const QString MoveUp = QStringLiteral("Yukarı");
inline const QString DeleteLine = QStringLiteral("Sil");
inline const QString Refresh = QStringLiteral("Yenile");
inline const QString FitColumns = QStringLiteral("En Uygun Genişlik");
// ListedRows and FilteredRows end in a space so that a number or Counting can follow. NoRowsListed
// already carries its zero.
inline const QString ListedRows = QStringLiteral("Listelenen Satır Sayısı : ");
inline const QString NoRowsListed = QStringLiteral("Listelenen Satır Sayısı :0 ");
inline const QString FilteredRows = QStringLiteral("Kayıt Sayısı: ");
// After ListedRows or FilteredRows while the rows are being counted.
inline const QString Counting = QStringLiteral("sayılıyor…");
// Ends in a label and a space so that a message can be appended after the line break.
inline const QString BrowseError = QStringLiteral("Veriye Ulaşmada Hata Oluştu !\nHata: ");
// The filter captions are padded with spaces to line up the operator in parentheses. Changing the
// padding shifts that alignment.
inline const QString FilterEqual = QStringLiteral("Bu Alana Eşit Olanlar           (=)");
inline const QString FilterNotEqual = QStringLiteral("Bu Alana Eşit Olmayanlar     (<>)");
inline const QString FilterAtMost = QStringLiteral("Bu Alandan Küçük Olanlar    (<)");
inline const QString FilterAtLeast = QStringLiteral("Bu Alandan Büyük Olanlar    (>)");
inline const QString RemoveFilter = QStringLiteral("Filtreyi Kaldır");
inline const QString ErrorCaption = QStringLiteral("Hata");
inline const QString ErrorText = QStringLiteral("Hata Oluştu");

// The field tree.
inline const QString TreeTitle = QStringLiteral("Veritabanı");
// TreeRoot is the single top-level item of the field tree. The fields, or the two hints below,
// become its children.
inline const QString TreeRoot = QStringLiteral("Alanlar");
// NotConnected and ClickToConnect are the root's two children when the field list is empty. Only
// ClickToConnect reacts to a click.
inline const QString NotConnected = QStringLiteral("Bir veritabanına bağlı değil.");
inline const QString ClickToConnect = QStringLiteral("Veritabanınızı bağlamak için tıklayın.");

} // namespace kalvora::app::datatexts
