/*
 * Maps each palette entry's text to the block it builds: a table gives the insert tool, the
 * optional linear symbology and the box in millimetres. paletteBlock looks the entry up, makes the
 * block, sets its sample content, applies the symbology, and finally gives it its box outside the
 * label. fieldBlock builds a data-bound text block for a database field instead. Both return a
 * block that no tree holds, ready to go into a drag.
 */
#include "designer/palette/PaletteEntries.h"

#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/InsertMode.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/shapes/Arrow.h"
#include "model/text/SymbolFont.h"
#include "model/text/YaziYaz.h"
#include "surface/InsertToolBlocks.h"

#include <optional>

namespace kalvora::app {

namespace {

using Tool = TBlockInsertMode;
using Type = TBarkodtipi;

// An entry's block: the insert tool that makes the same class (the arrow has none), the
// symbology of a linear barcode, and the box in millimetres.
struct EntryBlock {
    // Matched exactly and case-sensitively against the tree item's text after UTF-8 decoding, so a
    // palette caption must be spelled as here.
    const char* entry;
    // Left empty only for "Ok"; newBlock then builds the arrow directly.
    std::optional<Tool> tool;
    // Set only on rows whose tool is biminsertYeniBarkod, because paletteBlock casts the block to
    // TYeniBarkod whenever this is present.
    std::optional<Type> type;
    // Width and height are millimetres; waitingOutside divides them by 25.4 for an inch label.
    double width;
    double height;
};

// clang-format off
constexpr EntryBlock entryBlocks[] = {
    {"EAN 8",              Tool::biminsertYeniBarkod, Type::tEAN8,             20, 10},
    {"EAN 13",             Tool::biminsertYeniBarkod, Type::tEAN13,            30, 10},
    {"Codabar",            Tool::biminsertYeniBarkod, Type::tCODABAR,          20, 10},
    {"Code 39 Standard",   Tool::biminsertYeniBarkod, Type::tCODE39,           30, 10},
    {"Code 39 Extended",   Tool::biminsertYeniBarkod, Type::tCODE39EXT,        30, 10},
    {"Code 93 Standard",   Tool::biminsertYeniBarkod, Type::tCODE93,           30, 10},
    {"Code 93 Extended",   Tool::biminsertYeniBarkod, Type::tCODE93EXT,        30, 10},
    {"Code 128",           Tool::biminsertYeniBarkod, Type::tCODE128,          30, 10},
    {"Code 128A",          Tool::biminsertYeniBarkod, Type::tCODE128A,         30, 10},
    {"Code 128B",          Tool::biminsertYeniBarkod, Type::tCODE128B,         30, 10},
    {"Code 128C",          Tool::biminsertYeniBarkod, Type::tCODE128C,         30, 10},
    {"Standard 2 of 5",    Tool::biminsertYeniBarkod, Type::tSTANDARD2OF5,     30, 10},
    {"Interleaved 2 of 5", Tool::biminsertYeniBarkod, Type::tINTERLEAVED2OF5,  30, 10},
    {"ITF 14",             Tool::biminsertYeniBarkod, Type::tITF14,            40, 10},
    {"Code 11",            Tool::biminsertYeniBarkod, Type::tCODE11,           30, 10},
    {"UPC A",              Tool::biminsertYeniBarkod, Type::tUPCA,             30, 10},
    {"UPC E",              Tool::biminsertYeniBarkod, Type::tUPCE,             30, 10},
    {"UPC SUP 2",          Tool::biminsertYeniBarkod, Type::tUPC2Digits,       20, 10},
    {"UPC SUP 5",          Tool::biminsertYeniBarkod, Type::tUPC5Digits,       20, 10},
    {"JAN 8",              Tool::biminsertYeniBarkod, Type::tJAN8,             20, 10},
    {"JAN 13",             Tool::biminsertYeniBarkod, Type::tJAN13,            30, 10},
    {"PDF 417",            Tool::bimInsertBarkodPDF417, {},                    50, 10},
    {"Datamatrix",         Tool::bimGS1Datamatrix,      {},                    10, 10},
    {"QrCode",             Tool::bimQrcode,             {},                    10, 10},
    {"Yazı",               Tool::bimInsertYaziYaz,      {},                    37,  5},
    {"Auto Yazı",          Tool::bimInsertStretchText,  {},                    37,  5},
    {"Açılı Yazı",         Tool::bimInsertBezierText,   {},                    30, 15},
    {"Sembol",             Tool::bimInsertSembolYazi,   {},                    10, 10},
    {"Zengin Yazı",        Tool::bimInsertZenginYazi,   {},                    25, 10},
    {"Resim",              Tool::bimInsertImage,        {},                    15, 15},
    {"Dikdörtgen",         Tool::bimInsertRect,         {},                    15, 15},
    {"Elips",              Tool::bimInsertEllipse,      {},                    15, 15},
    {"Köşeli Dikdörtgen",  Tool::bimInsertRoundRect,    {},                    15, 15},
    {"Çizgi",              Tool::bimInsertLine,         {},                    15, 15},
    {"Ok",                 {},                          {},                    15, 15},
};
// clang-format on

// Where a palette block waits until the drag reaches the label: left of and far above it.
constexpr double WaitingLeft = -10;
// The block sits 100 mm above the label's top, so it lies well clear of the label.
constexpr double WaitingTop = -100;
// The same 37 x 5 mm box the "Yazı" entry uses.
constexpr double FieldWidth = 37;
constexpr double FieldHeight = 5;
// The arrow head of an arrow dropped into a metric label, in millimetres.
constexpr double MetricArrowHead = 4;
// The point size of a linear barcode's caption text.
constexpr double BarcodeCaptionPoints = 8;

const QString SampleText = QStringLiteral("Örnek Metin");

// A linear search that returns the first row whose text equals the entry; null for a branch title
// such as "Barkod 1B" or any unknown text, which makes paletteBlock return null and the drag not
// start.
const EntryBlock* entryBlock(const QString& entry)
{
    for (const EntryBlock& e : entryBlocks)
        if (entry == QString::fromUtf8(e.entry))
            return &e;
    return nullptr;
}

// Only the arrow row has no tool. An inch label gets Arrow's default construction, while a metric
// label gets a 4 mm head.
std::unique_ptr<Block> newBlock(const EntryBlock& e, UnitType unit)
{
    if (!e.tool)
        return unit == UnitType::Inch ? std::make_unique<Arrow>() : std::make_unique<Arrow>(MetricArrowHead);
    // Any other row builds its block through the same factory the insert tools use.
    return newToolBlock(*e.tool);
}

// What an entry sets beyond the insert tool's block.
void setEntryContent(const QString& entry, Block& block)
{
    // Each test compares the whole entry text exactly, and an entry that matches none keeps the
    // tool block's own content.
    TextBlock* caption = block.caption();
    if (entry == QStringLiteral("Yazı")) {
        caption->FontFamily = QStringLiteral("Arial");
        caption->Text = SampleText;
    } else if ((entry == QStringLiteral("Auto Yazı") || entry == QStringLiteral("Açılı Yazı")) && caption) {
        caption->Text = SampleText;
        caption->EkranVeriText = SampleText;
        block.EkranVeriText = SampleText;
    } else if (entry == QStringLiteral("Sembol")) {
        // The system's symbol font: a Wingdings here, if any, lacks most letters' symbols.
        caption->FontFamily = SymbolFontFamily;
        // The block's shown text is the single letter "J", drawn in the symbol font set just
        // above.
        block.EkranVeriText = QStringLiteral("J");
    }
}

void setBarcodeType(TYeniBarkod& barcode, TBarkodtipi type)
{
    // Besides the symbology, the caption drops to 8 points and the shown text becomes that
    // symbology's sample value, so the dragged barcode has data it can render.
    barcode.Tipi = type;
    barcode.caption()->FontSize = BarcodeCaptionPoints;
    barcode.EkranVeriText = TYeniBarkod::sampleValue(type);
}

// A block outside a tree refuses new bounds: a Root holds it while its box is set.
std::unique_ptr<Block> waitingOutside(std::unique_ptr<Block> block, double width, double height, UnitType unit)
{
    // Inch labels scale every millimetre length: 37 mm becomes 37 / 25.4 ≈ 1.457 in, and the
    // waiting left of -10 mm becomes about -0.394 in.
    const double scale = unit == UnitType::Inch ? 1 / 25.4 : 1;
    Root holder;
    Block& raw = *block;
    // The reference is taken before the move because `block` is null once it moves into the
    // holder.
    holder.AddBlock(std::move(block));
    raw.SetBounds(WaitingLeft * scale, WaitingTop * scale, width * scale, height * scale, 0, false);
    // RemoveBlock hands ownership back before the local Root goes out of scope, so the returned
    // block outlives its temporary holder.
    return holder.RemoveBlock(&raw);
}

} // namespace

// The static array is built on the first call and stays alive afterwards, so the returned span
// stays valid. Each entry here must have a row in entryBlocks, or dragging it yields nothing.
std::span<const PaletteBranch> barcodeBranches()
{
    static const PaletteBranch branches[] = {
        {QStringLiteral("Barkod 1B"),
         {"EAN 8",
          "EAN 13",
          "Codabar",
          "Code 39 Standard",
          "Code 39 Extended",
          "Code 93 Standard",
          "Code 93 Extended",
          "Code 128",
          "Code 128A",
          "Code 128B",
          "Code 128C",
          "Standard 2 of 5",
          "Interleaved 2 of 5",
          "ITF 14",
          "Code 11",
          "UPC A",
          "UPC E",
          "UPC SUP 2",
          "UPC SUP 5",
          "JAN 8",
          "JAN 13"}},
        {QStringLiteral("Barkod 2B"), {"PDF 417", "Datamatrix", "QrCode"}},
    };
    return branches;
}

// Like barcodeBranches: one static array, entries matched against the same table.
std::span<const PaletteBranch> presetBranches()
{
    static const PaletteBranch branches[] = {
        {QStringLiteral("Yazılar"), {"Yazı", "Auto Yazı", "Açılı Yazı", "Sembol", "Zengin Yazı"}},
        {QStringLiteral("Resimler"), {"Resim"}},
        {QStringLiteral("Çizimler"), {"Dikdörtgen", "Elips", "Köşeli Dikdörtgen", "Çizgi", "Ok"}},
    };
    return branches;
}

// The order matters: content and symbology are set on the fresh block, and the bounds come last,
// while a Root holds the block.
std::unique_ptr<Block> paletteBlock(const QString& entry, UnitType unit)
{
    const EntryBlock* e = entryBlock(entry);
    if (!e)
        return nullptr;
    std::unique_ptr<Block> block = newBlock(*e, unit);
    setEntryContent(entry, *block);
    // The static cast relies on the tool for rows with a symbology making a TYeniBarkod.
    if (e->type)
        setBarcodeType(static_cast<TYeniBarkod&>(*block), *e->type);
    return waitingOutside(std::move(block), e->width, e->height, unit);
}

std::unique_ptr<Block> fieldBlock(const QString& field, UnitType unit)
{
    // DataVeri on and EkranVeri and Script off mark the text as filled from the data field.
    auto block = std::make_unique<YaziYaz>();
    block->DataVeri = true;
    block->EkranVeri = false;
    block->Script = false;
    // For a field "Name" the label shows "DATA.Name", while DataVeriText keeps the bare "Name".
    const QString shown = QStringLiteral("DATA.") + field;
    TextBlock* caption = block->caption();
    caption->Text = shown;
    caption->EkranVeriText = shown;
    block->DataVeriText = field;
    block->EkranVeriText = shown;
    return waitingOutside(std::move(block), FieldWidth, FieldHeight, unit);
}

} // namespace kalvora::app
