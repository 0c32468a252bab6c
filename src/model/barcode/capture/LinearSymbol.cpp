/*
 * Turns what a linear encoder would draw into a DrawnSymbol: its reader's name, the entered
 * content and the bars measured in modules. linearSymbol encodes the pattern, snaps the module
 * width and lays out the bars. It takes their bounding box as the area and stores each bar's start
 * and width in modules, sorted from left to right. A failed encode or an empty layout keeps the
 * encoder's error in place of the bars. zelvokSymbol reads a Code 128 component's element widths
 * directly, with an empty value giving an empty symbol and invalid data giving an error.
 */
#include "model/barcode/capture/LinearSymbol.h"

#include "encoders/linear/LinearMessages.h"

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
    // A symbology outside the table gets an empty name, the same as one that no reader handles.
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
    // The module width is snapped before the layout, so the bars and XBoyut use the same module.
    encoder.SnapModule();
    const double x = encoder.XBoyut;
    const encoders::LinearLayout layout = encoder.Layout(pattern);
    // No bars, or a module width that is not positive (including NaN), counts as a failure.
    if (layout.bars.empty() || !(x > 0)) {
        s.error = QString::fromStdString(encoder.Hata);
        return s;
    }
    QRectF area;
    // The union of all the bars is the symbol without its quiet zones.
    for (const encoders::LinearRect& bar : layout.bars)
        area |= QRectF(bar.x, bar.y, bar.w, bar.h);
    for (const encoders::LinearRect& bar : layout.bars)
        s.bars.push_back({(bar.x - area.left()) / x, bar.w / x});
    std::sort(s.bars.begin(), s.bars.end(), [](const SymbolBar& a, const SymbolBar& b) { return a.start < b.start; });
    s.module = QSizeF(x, x);
    s.area = area;
    // Rounded to the nearest module. A width of 31.35 at a module of 0.33 gives 95.
    s.moduleCount = int(std::lround(area.width() / x));
    return s;
}

DrawnSymbol zelvokSymbol(const encoders::TZelvok1D& component)
{
    DrawnSymbol s;
    s.symbology = QStringLiteral("Code128");
    s.content = QString::fromStdString(component.Data);
    // An empty component gives a symbol with no bars and no error, which encoded() reports as
    // nothing drawn.
    if (component.IsEmpty())
        return s;
    if (!component.IsValid()) {
        s.error = QString::fromUtf8(encoders::messages::WrongDataFormat.data(),
                                    qsizetype(encoders::messages::WrongDataFormat.size()));
        return s;
    }
    const std::string elements = component.Elements();
    double at = 0;
    // Each character is an element width in modules, alternating bar and space and starting with a
    // bar. "2112" gives a bar at 0 two modules wide, then a bar at 3 one module wide, for 6
    // modules in all.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const double width = elements[i] - '0';
        if (i % 2 == 0)
            s.bars.push_back({at, width});
        at += width;
    }
    const double x = component.NarrowBarWidth;
    s.module = QSizeF(x, x);
    s.moduleCount = component.ModuleCount();
    // The area starts at the origin, spans the component's module count and has the component's
    // bar height.
    s.area = QRectF(0, 0, s.moduleCount * x, component.BarHeight);
    return s;
}

} // namespace kalvora
