/*
 * Keeps the insert tools in one static table, in toolbar order. The insert toolbar gets a
 * checkable button for every row, with its data set to the row's mode. The insert menu lists only
 * rows that have a menu caption, so one row added here shows up on the toolbar and, if it has menu
 * text, in the menu.
 */
#include "designer/mainwindow/InsertTools.h"

namespace kalvora::app {

std::span<const InsertTool> insertTools()
{
    using M = TBlockInsertMode;
    // Eight rows have menu text, so the menu lists eight tools. The bimSelect row is the button
    // checked at start-up and is absent from the menu. Symbols longer than one character, such as
    // "GS1" or "Tt", are drawn by symbolIcon at 11 pixels, and single characters at 17.
    static const InsertTool tools[] = {
        {M::bimSelect, QStringLiteral("Seç"), QString(), QStringLiteral("↖")},
        {M::bimInsertLine, QStringLiteral("Çizgi Çiz"), QStringLiteral("&Çizgi"), QStringLiteral("╱")},
        {M::bimInsertRect, QStringLiteral("Dikdörtgen Ekle"), QStringLiteral("&Dikdötrgen"), QStringLiteral("▭")},
        {M::bimInsertRoundRect, QStringLiteral("Köşeli Dikdörtgen ekle"), QStringLiteral("Köşeli Dikdörtgen"),
         QStringLiteral("▢")},
        {M::bimInsertEllipse, QStringLiteral("Daire Ekle"), QStringLiteral("Ellips"), QStringLiteral("◯")},
        {M::bimInsertPolygon, QStringLiteral("Düz Çizgiler (Kapalı)"), QString(), QStringLiteral("⬠")},
        {M::bimInsertPolyline, QStringLiteral("Düz Çizgiler"), QString(), QStringLiteral("⌇")},
        {M::bimInsertSpline, QStringLiteral("Serbest Çizim"), QString(), QStringLiteral("∿")},
        {M::bimInsertFillSpline, QStringLiteral("Serbes Çizim (Kapalı)"), QString(), QStringLiteral("◌")},
        {M::bimInsertBezier, QStringLiteral("Eğri"), QString(), QStringLiteral("⌒")},
        {M::bimInsertFillBezier, QStringLiteral("Eğri (Kapalı)"), QString(), QStringLiteral("◠")},
        {M::bimInsertYaziYaz, QStringLiteral("Metin Ekle"), QStringLiteral("&Metin"), QStringLiteral("T")},
        {M::bimInsertStretchText, QStringLiteral("Otomatik Metin"), QString(), QStringLiteral("Tt")},
        {M::bimInsertBezierText, QStringLiteral("Dairesel Metin"), QString(), QStringLiteral("↻")},
        {M::bimInsertZenginYazi, QStringLiteral("ZenginMetin"), QString(), QStringLiteral("¶")},
        {M::bimInsertSembolYazi, QStringLiteral("Sembol Ekle"), QStringLiteral("&Sembol"), QStringLiteral("Ω")},
        {M::bimInsertImage, QStringLiteral("Resim Ekle"), QStringLiteral("&Resim"), QStringLiteral("▨")},
        {M::biminsertYeniBarkod, QStringLiteral("Barkod Ekle"), QStringLiteral("&Barkod"), QStringLiteral("|||")},
        {M::bimQrcode, QStringLiteral("QrBarkod Ekle"), QString(), QStringLiteral("QR")},
        {M::bimInsertBarkodDatamatrix, QStringLiteral("Datamatrix Ekle"), QString(), QStringLiteral("DM")},
        {M::bimGS1Datamatrix, QStringLiteral("GS1 Datamatrix Ekle"), QString(), QStringLiteral("GS1")},
        {M::bimInsertBarkodPDF417, QStringLiteral("PDF417 Ekle"), QString(), QStringLiteral("417")},
        {M::bimInsertOleBlock, QStringLiteral("OLE"), QString(), QStringLiteral("OLE")},
    };
    // Returns a span over all 23 rows; the static storage keeps it valid after the call.
    return tools;
}

} // namespace kalvora::app
