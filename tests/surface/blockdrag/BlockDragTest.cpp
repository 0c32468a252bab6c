// A block drag survives packing into mime data and back; anything else under our type, or
// another type, gives no drag.

#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/TextBlock.h"
#include "model/fileformat/BlockStream.h"
#include "surface/BlockDrag.h"

#include "TestSupport.h"

#include <QMimeData>

#include <functional>

#include <gtest/gtest.h>

using namespace kalvora;

namespace {

// One round-trip case: a maker for the block, plus the two drag fields that must survive packing.
struct DragCase {
    const char* name;
    std::function<std::unique_ptr<Block>()> make;
    bool fromFieldList;
    UnitType unit;
};

// Lets gtest print the case by its name in failure messages.
void PrintTo(const DragCase& c, std::ostream* os)
{
    *os << c.name;
}

std::unique_ptr<Block> barcode()
{
    // Each call builds a fresh block, so every case owns its own.
    auto code = std::make_unique<TYeniBarkod>();
    code->BarkodYazi = QStringLiteral("8690000000016");
    return code;
}

std::unique_ptr<Block> fieldText()
{
    auto text = std::make_unique<TextBlock>();
    text->Text = QStringLiteral("[URUNADI]");
    text->DataVeri = true;
    text->DataVeriText = QStringLiteral("URUNADI");
    return text;
}

class BlockDragRoundTrip : public ::testing::TestWithParam<DragCase> {};

// The payload of a packed drag of a plain text block.
QByteArray validPayload()
{
    // Builds a known-good payload from a field-bound text block; the foreign cases damage copies
    // of it.
    TBlockDrag drag;
    drag.block = fieldText();
    const std::unique_ptr<QMimeData> mime(blockDragMimeData(drag));
    return mime->data(QLatin1String(BlockDragMimeType));
}

// The payload goes under the block-drag type, so the decoder accepts the format and must judge the
// bytes themselves.
std::unique_ptr<QMimeData> underOurType(const QByteArray& payload)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QLatin1String(BlockDragMimeType), payload);
    return mime;
}

struct ForeignCase {
    const char* name;
    std::function<std::unique_ptr<QMimeData>()> make;
};

void PrintTo(const ForeignCase& c, std::ostream* os)
{
    *os << c.name;
}

// The valid payload with one byte changed.
std::unique_ptr<QMimeData> withByte(qsizetype at, char value)
{
    // QByteArray's operator[] writes in place on this copy; `at` must lie inside the payload.
    QByteArray payload = validPayload();
    payload[at] = value;
    return underOurType(payload);
}

class ForeignMimeData : public ::testing::TestWithParam<ForeignCase> {};

} // namespace

// The unpacked block must be the same class, have no parent and write the same block stream as the
// original. The drag's fromFieldList and unit must also come back unchanged.
TEST_P(BlockDragRoundTrip, UnpacksWhatWasPacked)
{
    const DragCase& c = GetParam();
    TBlockDrag drag;
    drag.block = c.make();
    drag.fromFieldList = c.fromFieldList;
    drag.unit = c.unit;
    const std::unique_ptr<QMimeData> mime(blockDragMimeData(drag));
    ASSERT_TRUE(mime->hasFormat(QLatin1String(BlockDragMimeType)));

    const std::optional<TBlockDrag> back = blockDragFrom(mime.get());
    ASSERT_TRUE(back.has_value());
    ASSERT_NE(back->block, nullptr);
    // Compares classInfo addresses, so the class identity itself is checked, not only field
    // values.
    EXPECT_EQ(&back->block->classInfo(), &drag.block->classInfo());
    EXPECT_EQ(back->block->parent(), nullptr);
    EXPECT_EQ(back->fromFieldList, c.fromFieldList);
    EXPECT_EQ(back->unit, c.unit);
    // Equal block streams stand for equality of every property the stream writes.
    EXPECT_EQ(fileformat::writeBlockStream(*back->block), fileformat::writeBlockStream(*drag.block));
}

INSTANTIATE_TEST_SUITE_P(Drags, BlockDragRoundTrip,
                         ::testing::Values(DragCase{"BarcodeFromPaletteInInches", barcode, false, UnitType::Inch},
                                           DragCase{"TextFromFieldListInCentimetres", fieldText, true,
                                                    UnitType::Centimeter},
                                           DragCase{"TextFromFieldListInPoints", fieldText, true, UnitType::Pt}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Every case must give no drag at all, including a null QMimeData pointer and a payload with only
// one byte changed.
TEST_P(ForeignMimeData, GivesNoDrag)
{
    const std::unique_ptr<QMimeData> mime = GetParam().make();
    EXPECT_FALSE(blockDragFrom(mime.get()).has_value());
}

// The case names tie offsets 0 and 4 to 6 to header fields and offset 7 to the stream. HeaderOnly
// keeps seven bytes. BareBlockStream shows that a stream without the header is refused.
INSTANTIATE_TEST_SUITE_P(
    Payloads, ForeignMimeData,
    ::testing::Values(ForeignCase{"NoMimeData", [] { return std::unique_ptr<QMimeData>(); }},
                      ForeignCase{"PlainText",
                                  [] {
                                      auto mime = std::make_unique<QMimeData>();
                                      mime->setText(QStringLiteral("Rect"));
                                      return mime;
                                  }},
                      ForeignCase{"EmptyPayload", [] { return underOurType({}); }},
                      ForeignCase{"HeaderOnly", [] { return underOurType(validPayload().left(7)); }},
                      ForeignCase{"OtherMagic", [] { return withByte(0, 'X'); }},
                      ForeignCase{"LaterVersion", [] { return withByte(4, 2); }},
                      ForeignCase{"UnknownFlagBit", [] { return withByte(5, 0x02); }},
                      ForeignCase{"UnknownUnit", [] { return withByte(6, 5); }},
                      ForeignCase{"GarbledStream", [] { return withByte(7, 'X'); }},
                      ForeignCase{"TruncatedStream",
                                  [] {
                                      // Dropping the last two bytes leaves the header intact but
                                      // cuts the block stream short.
                                      const QByteArray payload = validPayload();
                                      return underOurType(payload.left(payload.size() - 2));
                                  }},
                      ForeignCase{"BareBlockStream",
                                  [] { return underOurType(fileformat::writeBlockStream(*fieldText())); }}),
    [](const ::testing::TestParamInfo<ForeignCase>& info) { return std::string(info.param.name); });
