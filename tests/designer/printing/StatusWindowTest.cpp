/*
 * Checks the Tgosteronizleme window: its title, bold 19-pixel label and two-line status text, and
 * its tag, which is 0 while shown and 1 once closed.
 */
#include "designer/printing/StatusWindow.h"

#include "TestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

TEST(StatusWindow, TagTurnsToOneWhenClosed)
{
    Tgosteronizleme status;
    EXPECT_EQ(status.windowTitle(), QStringLiteral("Durum"));
    EXPECT_EQ(status.label()->font().pixelSize(), 19);
    EXPECT_TRUE(status.label()->font().bold());
    status.showCentred();
    EXPECT_EQ(status.tag(), 0);
    // A \r in the text set here comes back as \n.
    status.setStatus(QStringLiteral(" Etiket:          1\r Sayfa :          1"));
    EXPECT_EQ(status.status(), QStringLiteral(" Etiket:          1\n Sayfa :          1")) << "two lines";
    EXPECT_GE(status.width(), status.label()->sizeHint().width()) << "no digit cut off";
    status.close();
    EXPECT_EQ(status.tag(), 1);
}

} // namespace
} // namespace kalvora::app
