#pragma once

#include <QString>

namespace kalvora::properties {

// The property dialog a block class opens. The barcode dialogs are built elsewhere.
enum class DialogKind {
    None,
    General,       // Tgenel_ozellikleri
    Rect,          // TRect_Ozellik (also the text box)
    RoundRect,     // TRoundRect_ozellik
    Ellipse,       // TEllipse_ozellik
    StretchText,   // Totoyazi_ozellik
    Symbol,        // Tsemboloz
    BezierText,    // Tbeziertext_ozellik
    CurvedText,    // Tcurvedtext
    Picture,       // Tresimozellik_form
    RichText,      // the rich-text editor
    Ole,           // the object's own editing
    NewBarcode,    // Tyenibarkodozellik
    Barcode1D,     // TBarkod_ozellik
    DataMatrix,    // Tdatamatrix_ozellikler
    Gs1DataMatrix, // Tgs1datamatrix_ozellikler
    QrCode,        // Tqrcode_ozellikleri
    Pdf417,        // TPDF417_ozellik
};

// The dialog of a block class; None for the classes without one (text blocks, gallery shapes,
// Dovrin1d, TYeniQrcode, ...).
DialogKind dialogKindOf(const QString& className);

// The new-barcode, picture and general dialogs edit the focused block; the others the first
// selected one.
bool editsFocusedBlock(DialogKind kind);

} // namespace kalvora::properties
