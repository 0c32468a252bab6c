#include "model/barcode/capture/LinearSymbol.h"

#include <algorithm>
#include <array>
#include <string>

namespace kalvora {

QString linearReaderName(encoders::LinearSymbology symbology)
{
    // In the order of LinearSymbology; 2 of 5 standard, Code 11 and the lone UPC add-ons have no reader.
    static constexpr std::array<const char*, encoders::LinearSymbologyCount> names{
        "EAN-13",    "EAN-8",  "Code128", "Code128", "Code128", "Code128", "Code39",
        "Code39Ext", "Code93", "Code93",  "Codabar", "",        "",        "ITF",
        "",          "",       "UPC-A",   "UPC-E",   "ITF",     "EAN-8",   "EAN-13"};
    const auto i = std::size_t(symbology);
    return i < names.size() ? QString::fromLatin1(names[i]) : QString();
}

DrawnSymbol linearSymbol(encoders::TAnaBarkod& encoder, encoders::LinearSymbology symbology, const QString& content)
{
    DrawnSymbol s;
    s.symbology = linearReaderName(symbology);
    s.content = content;
    std::string pattern;
    if (!encoder.Encode(pattern)) {
        s.error = QString::fromStdString(encoder.Hata);
        return s;
    }
    encoder.SnapModule();
    const double x = encoder.XBoyut;
    const encoders::LinearLayout layout = encoder.Layout(pattern);
    if (layout.bars.empty() || !(x > 0)) {
        s.error = QString::fromStdString(encoder.Hata);
        return s;
    }
    QRectF area;
    for (const encoders::LinearRect& bar : layout.bars)
        area |= QRectF(bar.x, bar.y, bar.w, bar.h);
    for (const encoders::LinearRect& bar : layout.bars)
        s.bars.push_back({(bar.x - area.left()) / x, bar.w / x});
    std::sort(s.bars.begin(), s.bars.end(), [](const SymbolBar& a, const SymbolBar& b) { return a.start < b.start; });
    s.module = QSizeF(x, x);
    s.area = area;
    s.moduleCount = int(std::lround(area.width() / x));
    return s;
}

} // namespace kalvora
