/*
 * Checks a drawn symbol's size and surroundings on the label. moduleFindings maps one module's
 * width through the symbol's transform, converts it to printer dots, and compares it with two
 * dots, with the symbology's least X-dimension and with the nearest whole dot count.
 * quietZoneFindings widens the symbol's area by its quiet zones and tests every other block's
 * bounds against it. Both take their limits from symbologyRule, and only the whole-dot findings
 * are warnings.
 */
#include "print/verify/SymbolGeometry.h"

#include "model/barcode/capture/DrawnSymbol.h"
#include "model/document/Block.h"
#include "print/verify/SymbologyRules.h"
#include "print/verify/VerifyMessages.h"

#include <QLineF>

#include <cmath>

namespace kalvora::print {

namespace {

// With DotTolerance, 1.9995 dots still counts as two.
constexpr double LeastDots = 2;
constexpr double DotTolerance = 1e-3; // of a dot: what single-precision layouts leave over

// The module's width on the label, millimetres, and the resolution across it.
std::pair<double, double> moduleAcross(const DrawnSymbol& symbol, PrintResolution dpi)
{
    const QLineF line = symbol.transform.map(QLineF(0, 0, symbol.module.width(), 0));
    // A quarter turn maps the module's width onto y, so the y resolution is then the one across
    // the module.
    const bool upright = std::abs(line.dx()) >= std::abs(line.dy());
    return {line.length(), upright ? dpi.x : dpi.y};
}

} // namespace

std::vector<SymbolFinding> moduleFindings(const DrawnSymbol& symbol, PrintResolution dpi)
{
    std::vector<SymbolFinding> findings;
    const auto [millimetres, resolution] = moduleAcross(symbol, dpi);
    // For example, 0.33 mm at 300 dpi is 0.33 × 300 / 25.4 ≈ 3.90 dots.
    const double dots = millimetres * resolution / 25.4;
    if (dots < LeastDots - DotTolerance)
        findings.push_back({QString::fromUtf16(ModuleDotsRule).arg(verifyNumber(dots, 2))});
    const SymbologyRule& rule = symbologyRule(symbol.symbology);
    if (millimetres < rule.leastModule - 1e-4)
        findings.push_back(
            {QString::fromUtf16(MinimumModuleRule)
                 .arg(verifyNumber(millimetres, 3), symbol.symbology, verifyNumber(rule.leastModule, 3))});
    // 3.90 dots rounds to 4, so a linear module is flagged as 0.10 / 3.90 ≈ 2.6 % off; under half
    // a dot still rounds to 1 rather than 0.
    const double whole = std::max(1.0, std::round(dots));
    if (std::abs(dots - whole) > DotTolerance) {
        if (symbol.linear()) {
            const double percent = std::abs(whole - dots) / dots * 100;
            findings.push_back(
                {QString::fromUtf16(BarWidthErrorRule).arg(verifyNumber(dots, 2), verifyNumber(percent, 1)), false});
        } else {
            findings.push_back({QString::fromUtf16(FractionalModuleRule).arg(verifyNumber(dots, 2)), false});
        }
    }
    return findings;
}

std::vector<SymbolFinding> quietZoneFindings(const DrawnSymbol& symbol, const std::vector<const Block*>& blocks)
{
    const SymbologyRule& rule = symbologyRule(symbol.symbology);
    const double w = symbol.module.width(), h = symbol.module.height();
    // A linear symbol's zones are left and right only; a 2D symbol gets quietSide all round, with
    // the vertical zones measured in module heights.
    const double topBottom = symbol.linear() ? 0 : rule.quietSide * h;
    const QRectF area = symbol.transform.mapRect(symbol.area);
    const QRectF zone = symbol.transform.mapRect(symbol.area.adjusted(
        -rule.quietSide * w, -topBottom, (symbol.linear() ? rule.quietEnd : rule.quietSide) * w, topBottom));
    const double slack = 1e-3;
    std::vector<SymbolFinding> findings;
    for (const Block* block : blocks) {
        if (block == symbol.block)
            continue;
        const QRectF bounds = block->GetBounds();
        const QRectF inZone = bounds.intersected(zone);
        // A block is skipped when it merely touches the zone, when it holds the whole zone, or
        // when its overlap stays inside the symbol's own area.
        if (inZone.width() <= slack || inZone.height() <= slack
            || bounds.adjusted(-slack, -slack, slack, slack).contains(zone)
            || area.adjusted(-slack, -slack, slack, slack).contains(inZone))
            continue;
        findings.push_back({QString::fromUtf16(QuietZoneCoveredRule).arg(blockDisplayName(*block))});
    }
    return findings;
}

QString blockDisplayName(const Block& block)
{
    return block.objectName.isEmpty() ? block.BlockName() : block.componentName();
}

} // namespace kalvora::print
