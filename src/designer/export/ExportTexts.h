#pragma once

#include <QString>

namespace kalvora::app::texts {

inline const QString PictureSaved = QStringLiteral("Resim Kayıt Edildi !");
inline const QString PictureNotSaved = QStringLiteral("Resim Kayıt Edilemedi !");
inline const QString InfoCaption = QStringLiteral("Bilgi");
inline const QString ExportErrorCaption = QStringLiteral("Hata");
// The save dialog's filter: one entry per format, the extension giving the format.
inline const QString PictureFilter =
    QStringLiteral("Windows Bitmap (*.bmp);;Jpeg (*.jpg);;Tif (*.tif);;Gif (*.gif);;Png (*.png);;"
                   "Scalable Vector Graphics (*.svg);;Pdf (*.pdf)");

} // namespace kalvora::app::texts
