/*
 * Two presets that overwrite a block's fill and stroke fields, applied from block constructors
 * such as Barkod1D's.
 */
#include "model/barcode/blocks/BarcodeStyles.h"

#include "model/document/Block.h"

namespace kalvora {

void useEncoderStyles(Block& block)
{
    block.Fill.Style = FillStyleType::FillSolid;
    block.Fill.Color = 0xFF000000;
    block.Fill.Alpha = 255;
    block.Stroke.Color = 0xFF000000;
    block.Stroke.Width = 0.01;
    block.Stroke.Alpha = 255;
    block.Stroke.Clear = true;
}

void usePackStyles(Block& block, bool hideStroke)
{
    block.Fill.Style = FillStyleType::FillNone;
    block.Stroke.Clear = true;
    block.Stroke.Color = 0xFF000000;
    // Only the opacity changes; the stroke width is left as it was.
    if (hideStroke)
        block.Stroke.Alpha = 0;
}

} // namespace kalvora
