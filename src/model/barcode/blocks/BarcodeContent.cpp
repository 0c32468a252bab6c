/*
 * Chooses the text a barcode block encodes. designContent applies the design-time choice to the
 * block's flags. barcodeContent decides between the print-run value and that design text, based on
 * the block's paper options.
 */
#include "model/barcode/blocks/BarcodeContent.h"

#include "model/document/Block.h"
#include "model/document/BlockValue.h"
#include "model/document/PaperOptions.h"

namespace kalvora {

namespace {

QString designContent(const Block& block, DesignContent design)
{
    QString text;
    if (block.DataVeri) {
        // Sample and AllSample show the sample text, FieldName shows the field reference, and
        // Fixed shows the placeholder.
        if (design == DesignContent::Sample || design == DesignContent::AllSample)
            text = block.EkranVeriText;
        else if (design == DesignContent::FieldName)
            text = QStringLiteral("DATA.") + block.DataVeriText;
        else
            text = QStringLiteral("QRCODE");
    }
    if (block.Script) {
        if (design == DesignContent::Fixed)
            text = QStringLiteral("QRCODE");
        else
            text = design == DesignContent::AllSample ? block.EkranVeriText : block.ScriptText;
    }
    // EkranVeri overrides both earlier flags, whatever the design choice.
    if (block.EkranVeri)
        text = block.EkranVeriText;
    return text;
}

} // namespace

QString barcodeContent(const Block& block, DesignContent design)
{
    const PaperOptions* paper = block.paper();
    if (!paper)
        return designContent(block, DesignContent::FieldName);
    if (paper->PrintMode == 1)
        return BlockValue(block, paper, FieldText::Display);
    return designContent(block, design);
}

} // namespace kalvora
