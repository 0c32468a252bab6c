/*
 * Maps a block's class name to the property dialog it opens by searching a fixed table in order,
 * and says which dialog kinds edit the focused block.
 */
#include "designer/properties/DialogChoice.h"

#include <utility>

namespace kalvora::properties {

namespace {

// Names are compared exactly, case included, so "beziertext" and "Bezier" pick different dialogs
// and "bezier" finds none; "Rect" and "YaziYaz" both open the rectangle dialog.
constexpr std::pair<const char*, DialogKind> DialogOfClass[] = {
    {"Block", DialogKind::General},
    {"Polygon", DialogKind::General},
    {"Polyline", DialogKind::General},
    {"Spline", DialogKind::General},
    {"FillSpline", DialogKind::General},
    {"FillBezier", DialogKind::General},
    {"Line", DialogKind::General},
    {"TYeniBarkod", DialogKind::NewBarcode},
    {"Image", DialogKind::Picture},
    {"ZenginYazi", DialogKind::RichText},
    {"OleBlock", DialogKind::Ole},
    {"StretchTextBlock", DialogKind::StretchText},
    {"SembolYazi", DialogKind::Symbol},
    {"beziertext", DialogKind::BezierText},
    {"Bezier", DialogKind::CurvedText},
    {"BarkodDatamatrix", DialogKind::DataMatrix},
    {"Gs1Datamatrix", DialogKind::Gs1DataMatrix},
    {"qrcode", DialogKind::QrCode},
    {"BarkodPDF417", DialogKind::Pdf417},
    {"Rect", DialogKind::Rect},
    {"YaziYaz", DialogKind::Rect},
    {"RoundRect", DialogKind::RoundRect},
    {"Ellipse", DialogKind::Ellipse},
    {"Barkod1D", DialogKind::Barcode1D},
};

} // namespace

DialogKind dialogKindOf(const QString& className)
{
    for (const auto& [name, kind] : DialogOfClass) {
        if (className == QLatin1String(name))
            return kind;
    }
    // Any name that is not in the table gives None.
    return DialogKind::None;
}

bool editsFocusedBlock(DialogKind kind)
{
    return kind == DialogKind::NewBarcode || kind == DialogKind::Picture || kind == DialogKind::General;
}

} // namespace kalvora::properties
