#include "surface/ZoomSteps.h"

#include <cmath>

namespace kalvora {

namespace {
constexpr double Step = 0.1;
constexpr double Smallest = 0.2;
} // namespace

float zoomIn(float scale)
{
    return float(double(scale) + Step);
}

float zoomOut(float scale)
{
    return double(scale) > Smallest ? float(double(scale) - Step) : scale;
}

QString zoomPercentText(float scale)
{
    // In double: 1.9f x 100 is 189.99999..., which a float product would round up to 190.
    return QString::number(static_cast<long long>(std::trunc(double(scale) * 100.0)));
}

float zoomFromText(const QString& text)
{
    bool ok = false;
    const int percent = text.toInt(&ok);
    // Zero would leave nothing to draw and no way back with the zoom-in step's arithmetic.
    return ok && percent > 0 ? float(percent / 100.0) : 1.0f;
}

QStringList zoomBoxItems()
{
    return {QStringLiteral("25"),  QStringLiteral("50"),  QStringLiteral("75"),  QStringLiteral("100"),
            QStringLiteral("125"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("300"),
            QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("1000")};
}

} // namespace kalvora
