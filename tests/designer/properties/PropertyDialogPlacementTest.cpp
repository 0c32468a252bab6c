// Where a property dialog opens: beside the label as the editor shows it, kept on the screen.

#include "designer/properties/PropertyDialogPlacement.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::properties;

namespace {

struct PlacementRow {
    const char* name;
    double labelWidth;
    UnitType unit;
    double scale;
    int dialogWidth;
    QPoint expected;
    const char* source;
};

class PropertyDialogPlacementTest : public ::testing::TestWithParam<PlacementRow> {};

// The editor's top left at (100, 80) on a 1280 pixel wide screen of 96 dpi.
TEST_P(PropertyDialogPlacementTest, OpensBesideTheLabel)
{
    const PlacementRow& row = GetParam();
    EXPECT_EQ(propertyDialogPosition(QPoint(100, 80), row.labelWidth, row.unit, row.scale, 96, row.dialogWidth, 1280),
              row.expected)
        << row.source;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PropertyDialogPlacementTest,
    ::testing::Values(
        // 50.8 mm at 200 % on 96 dpi: 50.8 x 2 x 96 / 25.4 = 384 pixels; 100 + 50 + 384.
        PlacementRow{"Millimetres", 50.8, UnitType::Millimeter, 2, 300, QPoint(534, 130), "label width in mm"},
        // 2 inches at 100 %: 192 pixels.
        PlacementRow{"Inches", 2, UnitType::Inch, 1, 300, QPoint(342, 130), "label width in inches"},
        // 150 mm at 300 %: 1851 pixels would leave the screen; 1280 - 400 - 5.
        PlacementRow{"KeptOnScreen", 150, UnitType::Millimeter, 3, 400, QPoint(875, 130), "kept on the screen"}),
    [](const ::testing::TestParamInfo<PlacementRow>& info) { return std::string(info.param.name); });

} // namespace
