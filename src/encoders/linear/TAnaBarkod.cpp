/*
 * Sizing and layout shared by the linear encoders: unit conversion, printer-dot snapping, fitting
 * to a block width, error state, and turning module strings into bar rectangles. Fit may call the
 * subclass Encode and ModuleCount, then sets the XBoyut that Layout multiplies module indices by.
 * Reset and Fail bracket each Encode, so HataVar and Hata describe only the latest attempt.
 */
#include "encoders/linear/TAnaBarkod.h"

#include <cmath>

namespace kalvora::encoders {

namespace {
constexpr double ScreenDpi = 96.0;
}

double TAnaBarkod::OranCarpan() const
{
    switch (Birim) {
    case BirimTipi::Millimeter: return 25.4;
    case BirimTipi::Inch: return 1.0;
    case BirimTipi::Point: return 72.0;
    case BirimTipi::Pixel: return ScreenDpi;
    }
    // A value outside the enumerators counts as millimetres.
    return 25.4;
}

double TAnaBarkod::DotSize() const
{
    const double dpi = (std::isfinite(XDpi) && XDpi > 0) ? XDpi : ScreenDpi;
    // Example: millimetres at 203 dpi give 25.4 / 203 ≈ 0.1251 mm per dot.
    return OranCarpan() / dpi;
}

double TAnaBarkod::TextHeight() const
{
    // Points to device pixels and back to the drawing unit, each step in single precision.
    const float toDevice = static_cast<float>(ScreenDpi) / 72.0f;
    const float toPage = static_cast<float>(OranCarpan()) / static_cast<float>(ScreenDpi);
    const float device = static_cast<float>(FontSize) * toDevice;
    // Example: 10 pt in millimetres is 10 × 96/72 ≈ 13.333 device pixels, and that × 25.4/96 ≈
    // 3.528 mm.
    return static_cast<double>(device * toPage);
}

void TAnaBarkod::SnapModule()
{
    const double d = DotSize();
    const double snapped = std::nearbyint(XBoyut / d) * d;
    // A non-finite result, such as one from a NaN XBoyut, falls back to one dot.
    XBoyut = std::isfinite(snapped) ? snapped : d;
}

double TAnaBarkod::ModuleCount(const std::string& pattern) const
{
    return static_cast<double>(pattern.size());
}

void TAnaBarkod::Fit(std::array<float, 2>& size, double width)
{
    // Only symbols of variable length are encoded here. An Encode failure returns with XBoyut and
    // size left as they were.
    double n = FixedModuleCount();
    if (n == 0) {
        std::string pattern;
        if (!Encode(pattern))
            return;
        n = ModuleCount(pattern);
    }
    SnapModule();
    const double d = DotSize();
    // Example: a 50 mm width, 104 modules and a 0.1251 mm dot give 3.84 dots. Truncating gives 3
    // dots (0.3754 mm), so the symbol stays within the width. The only exception is the one-dot
    // minimum.
    const double w = n > 0 ? std::trunc((width / n) / d) * d : d;
    XBoyut = (std::isfinite(w) && w >= d) ? w : d;
    // The width is reported at one dot per module, not at the XBoyut just chosen.
    size[0] = static_cast<float>(d * n);
    size[1] = static_cast<float>(TextHeight());
}

void TAnaBarkod::Reset()
{
    HataVar = false;
    Hata.clear();
}

bool TAnaBarkod::Fail(std::string_view message)
{
    HataVar = true;
    Hata.assign(message);
    return false;
}

LinearLayout TAnaBarkod::LineTextLayout(const std::string& modules, std::string_view text) const
{
    LinearLayout layout;
    // With the text hidden, the text height is 0, so the bars run the full Yukseklik.
    const double t = YaziGoster ? TextHeight() : 0;
    layout.barMode = BarMode::Path;
    layout.textMode = TextMode::Path;
    layout.textHeight = t;
    layout.symbolWidth = ModuleCount(modules) * XBoyut;
    AddModuleBars(layout, modules, 0, Yukseklik - t);
    if (YaziGoster)
        layout.texts.push_back(TextLine(text, layout.symbolWidth, Yukseklik - t, t));
    return layout;
}

void TAnaBarkod::AddModuleBars(LinearLayout& layout, const std::string& pattern, double top, double height,
                               std::initializer_list<FullRange> full, double shortHeight) const
{
    auto heightAt = [&](std::size_t index) {
        if (full.size() == 0)
            return height;
        // Positions count from 1 so they match the FullRange digit positions. With no ranges,
        // every bar is full height.
        const int position = static_cast<int>(index) + 1;
        for (const FullRange& range : full)
            if (position >= range.first && position <= range.last)
                return height;
        return shortHeight;
    };
    // A run of dark modules of one height is one bar.
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != '1') {
            ++i;
            continue;
        }
        const double h = heightAt(i);
        std::size_t end = i + 1;
        // A run is cut where the height changes, so a dark run that crosses a range edge becomes
        // two rectangles.
        while (end < pattern.size() && pattern[end] == '1' && heightAt(end) == h)
            ++end;
        layout.bars.push_back({static_cast<double>(i) * XBoyut, top, static_cast<double>(end - i) * XBoyut, h});
        i = end;
    }
}

} // namespace kalvora::encoders
