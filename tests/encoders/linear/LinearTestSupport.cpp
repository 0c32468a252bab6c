#define ZX_USE_UTF8
#include "LinearTestSupport.h"

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>
#include <zint.h>

#include <vector>

namespace kalvora::encoders::lineartest {

Encoded EncodeValue(TAnaBarkod& encoder, const std::string& kod)
{
    Encoded result;
    encoder.Kod = kod;
    result.ok = encoder.Encode(result.pattern);
    result.kod = encoder.Kod;
    result.hata = encoder.Hata;
    return result;
}

std::string ElementsToModules(const std::string& elements, int wide)
{
    std::string modules;
    for (std::size_t i = 0; i < elements.size(); ++i)
        modules.append(elements[i] == '1' ? static_cast<std::size_t>(wide) : 1, i % 2 == 0 ? '1' : '0');
    return modules;
}

std::string Decode(const std::string& modules, int pixelsPerModule, ZXing::BarcodeFormat format)
{
    const int quiet = 12;
    const int width = static_cast<int>(modules.size() + 2 * quiet) * pixelsPerModule;
    const int height = 40;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(width * height), 255);
    for (int y = 0; y < height; ++y)
        for (std::size_t m = 0; m < modules.size(); ++m)
            if (modules[m] == '1')
                for (int p = 0; p < pixelsPerModule; ++p)
                    image[static_cast<std::size_t>(y * width + (static_cast<int>(m) + quiet) * pixelsPerModule + p)] =
                        0;
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryCode39ExtendedMode(true);
    hints.setReturnCodabarStartEnd(true);
    const ZXing::Result result = ZXing::ReadBarcode({image.data(), width, height, ZXing::ImageFormat::Lum}, hints);
    return result.isValid() ? result.text() : "<none>";
}

std::string ZintModules(int symbology, const std::string& data, int option2)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->option_2 = option2;
    const int error =
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    std::string modules;
    if (error >= ZINT_ERROR) {
        modules = "<error " + std::to_string(error) + ">";
    } else {
        const int row = symbol->rows - 1;
        for (int col = 0; col < symbol->width; ++col)
            modules += ((symbol->encoded_data[row][col >> 3] >> (col & 7)) & 1) ? '1' : '0';
    }
    ZBarcode_Delete(symbol);
    return modules;
}

std::string Trimmed(const std::string& modules)
{
    const std::size_t first = modules.find('1');
    if (first == std::string::npos)
        return {};
    return modules.substr(first, modules.rfind('1') - first + 1);
}

std::string NarrowWide(const std::string& modules)
{
    std::string runs;
    std::size_t i = 0;
    while (i < modules.size()) {
        std::size_t end = i;
        while (end < modules.size() && modules[end] == modules[i])
            ++end;
        runs += end - i > 1 ? 'W' : 'N';
        i = end;
    }
    return runs;
}

} // namespace kalvora::encoders::lineartest
