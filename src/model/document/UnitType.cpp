#include "model/document/UnitType.h"

namespace kalvora {

namespace {
constexpr float ScreenDpi = 96.0f;
}

double unitsPerInch(UnitType unit)
{
    switch (unit) {
    case UnitType::Inch: return 1.0;
    case UnitType::Pt: return 72.0;
    case UnitType::Pixel: return ScreenDpi;
    case UnitType::Millimeter:
    case UnitType::Centimeter:
    default: return 25.4;
    }
}

double ConvertLength(UnitType from, UnitType to, double value)
{
    // page -> device in the source unit, device -> page in the target unit, both in float.
    const float toDevice = ScreenDpi / static_cast<float>(unitsPerInch(from));
    const float toPage = static_cast<float>(unitsPerInch(to)) / ScreenDpi;
    const float device = static_cast<float>(value) * toDevice;
    return static_cast<double>(device * toPage);
}

} // namespace kalvora
