/*
 * Inserts a counter block: a new text-drawing block whose content is the expression SAYAC(1,1)
 * instead of fixed text or a field. makeScripted sets these content flags on the block and, when
 * it has one, on its separate caption, which styleCounterText also gives a plain black Arial look.
 * The block is added to the document root first and only then sized.
 */
#include "designer/mainwindow/CounterTool.h"

#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "model/text/YaziYaz.h"

namespace kalvora::app {

namespace {

const QString CounterScript = QStringLiteral("SAYAC(1,1)");

// The content flags of a counter: the expression, nothing fixed, no field.
void makeScripted(Block& block)
{
    block.Script = true;
    block.EkranVeri = false;
    block.DataVeri = false;
    block.ScriptText = CounterScript;
    block.EkranVeriText = CounterScript;
    block.DataVeriText.clear();
    block.GFormat.clear();
    block.FormatSekli = TFormatSekli::fmMetin;
}

void styleCounterText(TextBlock& text)
{
    text.FontFamily = QStringLiteral("Arial");
    text.FontSize = 10;
    text.FontStyle = 0;
    text.Style = TextFontStyleRegular;
    text.Fill.Style = FillStyleType::FillSolid;
    text.Fill.Color = 0xFF000000;
    text.Stroke.Color = 0xFF000000;
    text.TextAlign = TextAlignType::TextAlignNear;
    text.WordWrap = true;
    text.Text = CounterScript;
    makeScripted(text);
}

} // namespace

Block& AddCounterBlock(BlockDocument& document)
{
    auto counter = std::make_unique<YaziYaz>();
    counter->Stroke.Color = withAlpha(counter->Stroke.Color, 0);
    counter->setAngle(0);
    makeScripted(*counter);
    // Skipped when there is no caption or when the caption is the counter itself, which
    // makeScripted has already set up.
    if (TextBlock* text = counter->caption(); text && static_cast<Block*>(text) != counter.get())
        styleCounterText(*text);
    // The reference is taken before ownership moves into the document; moving the unique_ptr does
    // not move the object, so the reference stays valid.
    Block& block = *counter;
    document.root().AddBlock(std::move(counter));
    const UnitType unit = document.unitType();
    // Sizes are given in millimetres and converted into whatever unit the document uses.
    const auto length = [unit](double mm) { return ConvertLength(UnitType::Millimeter, unit, mm); };
    block.SetBounds(length(1), length(1), length(30), length(5), 0, true);
    return block;
}

} // namespace kalvora::app
