/*
 * Turns an insert tool into a new block: toolClasses pairs each creating tool with the name of its
 * class in design files, newToolBlock looks that name up with findBlockClass and creates the
 * block, and setToolTexts then writes the texts and settings that the text tools add beyond the
 * class defaults. setToolTexts must run after creation, because it writes into the new block and
 * its caption. A tool that has no entry in the table gets null.
 */
#include "surface/InsertToolBlocks.h"

#include "model/document/Schema.h"
#include "model/document/TextBlock.h"
#include "model/fileformat/BlockClasses.h"
#include "model/text/SymbolFont.h"

#include <array>
#include <utility>

namespace kalvora {

namespace {

using Tool = TBlockInsertMode;

// The class each creating tool makes, by its name in design files.
constexpr std::array<std::pair<Tool, const char*>, 26> toolClasses{{
    {Tool::bimInsertLine, "Line"},
    {Tool::bimInsertRect, "Rect"},
    {Tool::bimInsertEllipse, "Ellipse"},
    {Tool::bimInsertPolygon, "Polygon"},
    {Tool::bimInsertPolyline, "Polyline"},
    {Tool::bimInsertSpline, "Spline"},
    {Tool::bimInsertFillSpline, "FillSpline"},
    {Tool::bimInsertBezier, "Bezier"},
    {Tool::bimInsertFillBezier, "FillBezier"},
    {Tool::bimInsertRoundRect, "RoundRect"},
    {Tool::bimInsertText, "TextBlock"},
    {Tool::bimInsertImage, "Image"},
    {Tool::bimInsertStretchText, "StretchTextBlock"},
    {Tool::bimInsertBarkod1d, "Barkod1D"},
    {Tool::bimInsertZenginYazi, "ZenginYazi"},
    {Tool::bimInsertBarkodPDF417, "BarkodPDF417"},
    {Tool::bimInsertBarkodDatamatrix, "BarkodDatamatrix"},
    {Tool::bimInsertBezierText, "beziertext"},
    {Tool::bimInsertOleBlock, "OleBlock"},
    {Tool::bimInsertSembolYazi, "SembolYazi"},
    {Tool::bimInsertYaziYaz, "YaziYaz"},
    {Tool::bimQrcode, "qrcode"},
    {Tool::bimZelvok1d, "Dovrin1d"},
    {Tool::bimGS1Datamatrix, "Gs1Datamatrix"},
    {Tool::biminsertYeniBarkod, "TYeniBarkod"},
    {Tool::biminsertYeniQrCode, "TYeniQrcode"},
}};

const QString SampleText = QStringLiteral("Örnek Metin");
const QString CaptionText = QStringLiteral("Yazı");

// CaptionText becomes the caption text for each of the four text tools handled below. SampleText
// becomes the screen text for two of them.
void setToolTexts(Tool tool, Block& block)
{
    // The caption is used only in the four text cases, so the other creating tools never read it.
    TextBlock* caption = block.caption();
    switch (tool) {
    case Tool::bimInsertText:
        caption->Text = CaptionText;
        // The plain text tool sets both alignments to TextAlignNear and gives the block no
        // EkranVeriText.
        caption->TextAlign = TextAlignType::TextAlignNear;
        caption->VerticalTextAlign = TextAlignType::TextAlignNear;
        break;
    case Tool::bimInsertStretchText:
        caption->Text = CaptionText;
        block.EkranVeriText = SampleText;
        break;
    case Tool::bimInsertSembolYazi:
        caption->Text = CaptionText;
        // The symbol tool sets the caption's font to SymbolFontFamily, sets Orantili, and puts the
        // single character "H" in the block's EkranVeriText.
        caption->FontFamily = SymbolFontFamily;
        caption->Orantili = true;
        block.EkranVeriText = QStringLiteral("H");
        break;
    case Tool::bimInsertYaziYaz:
        caption->Text = CaptionText;
        // YaziYaz is the only case that sets EkranVeriText on the caption as well as on the block.
        caption->EkranVeriText = SampleText;
        block.EkranVeriText = SampleText;
        break;
    // Every other creating tool keeps its class defaults unchanged.
    default: break;
    }
}

} // namespace

std::unique_ptr<Block> newToolBlock(TBlockInsertMode tool)
{
    // A linear scan over the 26 pairs, where the first pair whose tool matches wins.
    for (const auto& [t, className] : toolClasses) {
        if (t != tool)
            continue;
        // The class is found by its design-file name, the same name the table gives.
        std::unique_ptr<Block> block = findBlockClass(className)->create();
        setToolTexts(tool, *block);
        return block;
    }
    // This is reached by every tool that is not listed in toolClasses.
    return nullptr;
}

} // namespace kalvora
