/*
 * Converts between a block's stroke and fill and the flat ExtraStyle the dialog edits.
 * extraStyleOf spreads the single fill colour and alpha over the solid, pattern and gradient
 * panels alike. applyExtraStyle writes the outline in full but takes the fill colour from only the
 * checked style's panel.
 */
#include "designer/dialogs/ExtraStyle.h"

#include "model/document/Block.h"
#include "surface/pickers/ColorButton.h"

namespace kalvora::dialogs {

namespace {

void applyFillColour(const ExtraStyle& s, FillStyle& fill)
{
    const auto set = [&fill](const QColor& color, int alpha) {
        // The alpha is folded into the stored colour and also kept on its own in fill.Alpha.
        fill.Color = storedColorOf(color, std::uint8_t(alpha));
        fill.Alpha = std::uint8_t(alpha);
    };
    // An empty fillStyle becomes a path gradient and falls to default, as do picture and no-fill,
    // so for these the block's fill colour and alpha stay unchanged.
    switch (s.fillStyle.value_or(FillStyleType::FillPathGradient)) {
    case FillStyleType::FillSolid: set(s.solidColor, s.solidAlpha); break;
    case FillStyleType::FillPattern: set(s.patternBack, s.patternAlpha); break;
    case FillStyleType::FillLinearGradient: set(s.gradientStart, s.gradientAlpha); break;
    default: break;
    }
}

} // namespace

ExtraStyle extraStyleOf(const Block& block)
{
    const StrokeStyle& stroke = block.Stroke;
    const FillStyle& fill = block.Fill;
    ExtraStyle s;
    s.lineOn = !stroke.Clear;
    s.lineColor = buttonColorOf(stroke.Color);
    s.lineAlpha = stroke.Alpha;
    s.lineWidth = stroke.Width;
    s.cap = stroke.Cap;
    s.linePattern = stroke.Pattern;
    // A path gradient has no radio, so it is left as an empty optional, which the dialog shows
    // with no radio checked.
    if (fill.Style != FillStyleType::FillPathGradient)
        s.fillStyle = fill.Style;
    s.solidAlpha = s.patternAlpha = s.gradientAlpha = fill.Alpha;
    s.solidColor = s.patternBack = s.gradientStart = buttonColorOf(fill.Color);
    s.patternFore = buttonColorOf(fill.PatternColor);
    s.pattern = int(fill.Pattern);
    s.gradientEnd = buttonColorOf(fill.GradientColor);
    s.gradientAngle = fill.GradientAngle;
    s.texture = fill.Texture.picture;
    s.wrap = fill.TextureWrap;
    return s;
}

void applyExtraStyle(const ExtraStyle& s, Block& block)
{
    StrokeStyle& stroke = block.Stroke;
    stroke.Clear = !s.lineOn;
    stroke.Color = storedColorOf(s.lineColor, std::uint8_t(s.lineAlpha));
    stroke.Alpha = std::uint8_t(s.lineAlpha);
    stroke.Width = s.lineWidth;
    stroke.Cap = s.cap;
    stroke.Pattern = s.linePattern;
    FillStyle& fill = block.Fill;
    if (s.fillStyle)
        fill.Style = *s.fillStyle;
    applyFillColour(s, fill);
    // The pattern foreground and gradient end colours are always stored opaque (255); only the
    // checked style's colour carries the slider's alpha.
    fill.PatternColor = storedColorOf(s.patternFore, 255);
    fill.Pattern = FillPatternType(s.pattern);
    fill.GradientColor = storedColorOf(s.gradientEnd, 255);
    fill.GradientAngle = s.gradientAngle;
    fill.TextureWrap = s.wrap;
    fill.setTexture(s.texture);
}

} // namespace kalvora::dialogs
