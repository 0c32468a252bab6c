#include "designer/mainwindow/InsertTools.h"

namespace kalvora::app {

std::span<const InsertTool> insertTools()
{
    static const InsertTool tools[] = {
        {QStringLiteral("Seç"), QString(), QStringLiteral("↖")},
        {QStringLiteral("Çizgi Çiz"), QStringLiteral("&Çizgi"), QStringLiteral("╱")},
        {QStringLiteral("Dikdörtgen Ekle"), QStringLiteral("&Dikdötrgen"), QStringLiteral("▭")},
        {QStringLiteral("Köşeli Dikdörtgen ekle"), QStringLiteral("Köşeli Dikdörtgen"), QStringLiteral("▢")},
        {QStringLiteral("Daire Ekle"), QStringLiteral("Ellips"), QStringLiteral("◯")},
        {QStringLiteral("Düz Çizgiler (Kapalı)"), QString(), QStringLiteral("⬠")},
        {QStringLiteral("Düz Çizgiler"), QString(), QStringLiteral("⌇")},
        {QStringLiteral("Serbest Çizim"), QString(), QStringLiteral("∿")},
        {QStringLiteral("Serbes Çizim (Kapalı)"), QString(), QStringLiteral("◌")},
        {QStringLiteral("Eğri"), QString(), QStringLiteral("⌒")},
        {QStringLiteral("Eğri (Kapalı)"), QString(), QStringLiteral("◠")},
        {QStringLiteral("Metin Ekle"), QStringLiteral("&Metin"), QStringLiteral("T")},
        {QStringLiteral("Otomatik Metin"), QString(), QStringLiteral("Tt")},
        {QStringLiteral("Dairesel Metin"), QString(), QStringLiteral("↻")},
        {QStringLiteral("ZenginMetin"), QString(), QStringLiteral("¶")},
        {QStringLiteral("Sembol Ekle"), QStringLiteral("&Sembol"), QStringLiteral("Ω")},
        {QStringLiteral("Resim Ekle"), QStringLiteral("&Resim"), QStringLiteral("▨")},
        {QStringLiteral("Barkod Ekle"), QStringLiteral("&Barkod"), QStringLiteral("|||")},
        {QStringLiteral("QrBarkod Ekle"), QString(), QStringLiteral("QR")},
        {QStringLiteral("Datamatrix Ekle"), QString(), QStringLiteral("DM")},
        {QStringLiteral("GS1 Datamatrix Ekle"), QString(), QStringLiteral("GS1")},
        {QStringLiteral("PDF417 Ekle"), QString(), QStringLiteral("417")},
        {QStringLiteral("OLE"), QString(), QStringLiteral("OLE")},
    };
    return tools;
}

} // namespace kalvora::app
