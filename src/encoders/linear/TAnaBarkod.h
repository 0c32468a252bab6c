#pragma once

#include "encoders/linear/LinearLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvora::encoders {

// The unit in which a linear symbol is laid out.
enum class BirimTipi : std::uint8_t { Millimeter, Inch, Point, Pixel };

// '1'/'0' per module, or (Code 39) per element: '1' wide, '0' narrow, bar first.
enum class PatternForm { Modules, Elements };

// Base of the linear encoders. One object serves one paint of one block: set the properties,
// Fit, Draw (through the drawing layer), free. Bad data never throw: HataVar and Hata say why.
class TAnaBarkod {
public:
    virtual ~TAnaBarkod() = default;

    std::string Kod;   // UTF-8; Encode may rewrite it (check digit, UPC-E form)
    double XBoyut = 1; // module width in the drawing unit
    double XDpi = 203;
    double YDpi = 203;
    double Yukseklik = 25.5; // symbol area height
    double Genislik = 0;     // block width, used by the error box
    std::string FontAdi = "Arial";
    double FontSize = 10;     // points
    std::int32_t FonStil = 0; // 1 bold, 2 italic, 4 underline, 8 strikeout
    double Ratio = 3;         // wide-to-narrow, Code 39 only
    bool YaziGoster = true;
    bool HataVar = false;
    std::string Hata;
    BirimTipi Birim = BirimTipi::Millimeter;
    double Olcek = 1, Scale = 1, Carpan = 1; // carried for the caller

    // Drawing units per inch. Points and pixels (96 a inch) count with their own size, so a
    // symbol drawn in those units still snaps to printer dots.
    double OranCarpan() const;
    // One printer dot in the drawing unit. A resolution that is not a positive number counts
    // as the screen's 96 dpi, so the arithmetic below never divides by zero.
    double DotSize() const;
    // FontSize in the drawing unit, rounded to single precision like a unit conversion.
    double TextHeight() const;

    // Validates Kod and writes the pattern; false (with HataVar/Hata set) when it cannot.
    virtual bool Encode(std::string& pattern) = 0;
    virtual PatternForm Form() const { return PatternForm::Modules; }
    // Where the bars, texts and frame of a valid pattern go, with the current XBoyut.
    virtual LinearLayout Layout(const std::string& pattern) const = 0;

    // Chooses XBoyut for a block width: the largest whole number of dots for which the symbol
    // fits, never less than one dot. size = {width at one dot a module, text height}.
    void Fit(std::array<float, 2>& size, double width);
    // Rounds XBoyut to whole dots (half to even).
    void SnapModule();
    // Pattern length in modules (Code 39: wide elements count Round(Ratio)).
    virtual double ModuleCount(const std::string& pattern) const;

protected:
    // Symbols of fixed length return it here; Fit then does not encode.
    virtual int FixedModuleCount() const { return 0; }
    void Reset();
    bool Fail(std::string_view message);
    // Digit positions counted from 1 along a module string: dark modules in the given ranges
    // run full height, the others stop at shortHeight.
    struct FullRange {
        int first, last;
    };
    // The layout shared by the symbologies with bars as a path and one text line of `text`
    // under them: bars from the top to the text, each dark module run one bar.
    LinearLayout LineTextLayout(const std::string& modules, std::string_view text) const;
    void AddModuleBars(LinearLayout& layout, const std::string& pattern, double top, double height,
                       std::initializer_list<FullRange> full = {}, double shortHeight = 0) const;
};

} // namespace kalvora::encoders
