// "Ek Özellikler": what the dialog shows of a block and what confirming writes back, through the
// dialog's own controls.

#include "designer/dialogs/ExtraPropertiesDialog.h"
#include "designer/dialogs/PatternGrid.h"
#include "model/document/Block.h"
#include "model/fileformat/BlockClasses.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;

namespace {

// A rectangle with every fill and stroke field set off its default, so a show-then-apply round
// trip that loses any field is caught. The top byte of each colour equals its Alpha (0x80 and
// 0x40).
std::unique_ptr<Block> rectWith(FillStyleType style)
{
    std::unique_ptr<Block> block = findBlockClass("Rect")->create();
    block->Fill.Style = style;
    block->Fill.Color = 0x80102030;
    block->Fill.Alpha = 0x80;
    block->Fill.Pattern = FillPatternType::Percent25;
    block->Fill.PatternColor = 0xFF00FF00;
    block->Fill.GradientColor = 0xFF0000FF;
    block->Fill.GradientAngle = 33.5;
    block->Fill.TextureWrap = WrapMode::WrapModeTileFlipY;
    block->Stroke.Color = 0x40AABBCC;
    block->Stroke.Alpha = 0x40;
    block->Stroke.Cap = LineCapType::CapIKI;
    block->Stroke.Pattern = LinePatternType::LinePatternUclu;
    block->Stroke.Width = 0.75;
    return block;
}

// The fill-style radios are told apart from other radios by belonging to a group of five buttons.
// Returns nullptr when none of them is checked.
QRadioButton* checkedFill(Tyeniozellikler& dialog)
{
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio->isChecked() && radio->group() && radio->group()->buttons().size() == 5)
            return radio;
    }
    return nullptr;
}

struct ShowRow {
    const char* name;
    FillStyleType style;
    const char* checked; // nullptr: none
};

class ExtraPropertiesShow : public ::testing::TestWithParam<ShowRow> {};

// Shows the block and then confirms without touching any control, so every field must come back as
// rectWith set it.
TEST_P(ExtraPropertiesShow, ChecksTheFillStyleAndConfirmingAtOnceChangesNothing)
{
    const ShowRow& row = GetParam();
    std::unique_ptr<Block> block = rectWith(row.style);
    Tyeniozellikler dialog;
    dialog.showStyle(extraStyleOf(*block));
    QRadioButton* checked = checkedFill(dialog);
    EXPECT_EQ(checked ? checked->text() : QString(), row.checked ? QString::fromUtf8(row.checked) : QString());
    // FillPatternType::Percent25 is expected to appear in the grid as index 9.
    EXPECT_EQ(dialog.patternGrid()->pattern(), 9);
    applyExtraStyle(dialog.chosen(), *block);
    // A second block built the same way supplies the expected colours for comparison.
    const std::unique_ptr<Block> before = rectWith(row.style);
    EXPECT_EQ(block->Fill.Style, row.style);
    EXPECT_EQ(block->Fill.Color, before->Fill.Color);
    EXPECT_EQ(block->Fill.Pattern, FillPatternType::Percent25);
    EXPECT_EQ(block->Fill.PatternColor, before->Fill.PatternColor);
    EXPECT_EQ(block->Fill.GradientColor, before->Fill.GradientColor);
    EXPECT_EQ(block->Fill.GradientAngle, 33.5) << "the angle field keeps the fraction the track bar rounds";
    EXPECT_EQ(block->Fill.TextureWrap, WrapMode::WrapModeTileFlipY);
    EXPECT_EQ(block->Stroke.Color, before->Stroke.Color);
    EXPECT_EQ(block->Stroke.Cap, LineCapType::CapIKI);
    EXPECT_EQ(block->Stroke.Pattern, LinePatternType::LinePatternUclu);
    EXPECT_DOUBLE_EQ(block->Stroke.Width, 0.75);
}

// FillPathGradient has no radio among the five, so no fill style is checked, yet the round trip
// must still keep that style.
INSTANTIATE_TEST_SUITE_P(Styles, ExtraPropertiesShow,
                         ::testing::Values(ShowRow{"solid", FillStyleType::FillSolid, "Düz Dolgu"},
                                           ShowRow{"pattern", FillStyleType::FillPattern, "Desen Dolgu"},
                                           ShowRow{"gradient", FillStyleType::FillLinearGradient, "Gradyan Dolgu"},
                                           ShowRow{"texture", FillStyleType::FillTexture, "Resim Dolgu"},
                                           ShowRow{"none", FillStyleType::FillNone, "Dolgu Yok"},
                                           ShowRow{"path_gradient_checks_none", FillStyleType::FillPathGradient,
                                                   nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both the solid and the pattern colours are set, but Pattern is the checked style, so only the
// pattern's values may reach the block.
TEST(ExtraProperties, ColourAndOpacityOfTheCheckedStyleOnly)
{
    std::unique_ptr<Block> block = rectWith(FillStyleType::FillSolid);
    ExtraStyle s = extraStyleOf(*block);
    s.fillStyle = FillStyleType::FillPattern;
    s.solidColor = Qt::red;
    s.solidAlpha = 10;
    s.patternBack = Qt::yellow;
    s.patternAlpha = 200;
    s.patternFore = Qt::blue;
    s.pattern = 20;
    applyExtraStyle(s, *block);
    EXPECT_EQ(block->Fill.Style, FillStyleType::FillPattern);
    // Qt::yellow is 0xFFFF00 and opacity 200 is 0xC8, which gives 0xC8FFFF00. The solid red and
    // alpha 10 are dropped.
    EXPECT_EQ(block->Fill.Color, 0xC8FFFF00u) << "the pattern's back colour with the pattern opacity";
    EXPECT_EQ(block->Fill.Alpha, 200);
    // The foreground blue keeps full opacity, giving 0xFF0000FF.
    EXPECT_EQ(block->Fill.PatternColor, 0xFF0000FFu);
    // Grid index 20 is expected to map to DarkDownwardDiagonal.
    EXPECT_EQ(block->Fill.Pattern, FillPatternType::DarkDownwardDiagonal);
}

TEST(ExtraProperties, ClampUnchecksDagitAndTilingChecksItsFlip)
{
    Tyeniozellikler dialog;
    ExtraStyle s;
    // Clamp does no tiling, so "Dağit" shows unchecked. A tiled wrap checks it, and chosen() still
    // returns the exact flip variant that was shown.
    s.wrap = WrapMode::WrapModeClamp;
    dialog.showStyle(s);
    QCheckBox* tile = nullptr;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == QStringLiteral("Dağit"))
            tile = box;
    }
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->isChecked());
    EXPECT_EQ(dialog.chosen().wrap, WrapMode::WrapModeClamp);
    s.wrap = WrapMode::WrapModeTileFlipXY;
    dialog.showStyle(s);
    EXPECT_TRUE(tile->isChecked());
    EXPECT_EQ(dialog.chosen().wrap, WrapMode::WrapModeTileFlipXY);
}

TEST(ExtraProperties, LineOffSetsClear)
{
    std::unique_ptr<Block> block = rectWith(FillStyleType::FillSolid);
    Tyeniozellikler dialog;
    dialog.showStyle(extraStyleOf(*block));
    // findChild returns the first QCheckBox it finds. The test takes that box to be the line's
    // on/off switch, and unchecking it must set Stroke.Clear.
    dialog.findChild<QCheckBox*>()->setChecked(false);
    applyExtraStyle(dialog.chosen(), *block);
    EXPECT_TRUE(block->Stroke.Clear);
}

} // namespace
