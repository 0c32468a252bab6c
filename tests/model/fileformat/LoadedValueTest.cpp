// A value the writer would leave out is either refused by the loader (when the property's setter
// refuses it too) or written after all: a loaded design saves, reads and saves to the same text.
// Each row is a finding of designfile_fuzz; its input is kept in fuzz/corpus/designfile/.

#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::fileformat;

namespace {

struct LoadedValueCase {
    const char* name;
    const char* rule;    // why the written line is what it is
    QByteArray document; // a property line of the document (Paper.*), or empty
    QByteArray rect;     // a property line of the one Rect, or empty
    QByteArray written;  // the line the writer gives for it
};

QByteArray design(const LoadedValueCase& c)
{
    return "object BlockDocument: BlockDocument\r\n" + c.document
           + "  object Root\r\n"
             "    object Rect\r\n"
           + c.rect
           + "    end\r\n"
             "  end\r\n"
             "end\r\n";
}

QByteArray saved(const QByteArray& text)
{
    BlockDocument document;
    LoadFromTextStream(document, text);
    return SaveToTextStream(document);
}

struct LoadedValue : ::testing::TestWithParam<LoadedValueCase> {};

TEST_P(LoadedValue, SavesReadsAndSavesTheSame)
{
    const LoadedValueCase& c = GetParam();
    const QByteArray once = saved(design(c));
    EXPECT_TRUE(once.contains(c.written)) << c.rule << "\n" << once.toStdString();
    EXPECT_EQ(saved(once), once) << c.rule;
}

const char* const setterRefuses =
    "the block's size setter refuses a size that is not above 0: the loader keeps its own";
const char* const writtenAsHeld = "the setter takes 0 and the construction value is not 0: the writer writes the 0";

// clang-format off
const LoadedValueCase cases[] = {
    {"BlockWidthZero", setterRefuses, "", "      Width = 0\r\n", "      Width = 1.000000000000000000\r\n"},
    {"BlockHeightBelowZero", setterRefuses, "", "      Height = -2.5\r\n", "      Height = 1.000000000000000000\r\n"},
    {"SheetHeightZero", writtenAsHeld, "  Paper.TamSayfaYukseklik = 0\r\n", "", "  Paper.TamSayfaYukseklik = 0"},
    {"SheetHeightBelowTheSmallestFloat", writtenAsHeld, "  Paper.TamSayfaYukseklik = 1E-50\r\n", "",
     "  Paper.TamSayfaYukseklik = 0"},
    {"SheetHeightPastTheEighteenthDecimal", "a real with digits past the 18th decimal is written in exponent form, whole",
     "  Paper.TamSayfaYukseklik = 1E-17\r\n", "", "  Paper.TamSayfaYukseklik = 9.99999983775159E-18"},
    {"LabelWidthZero", writtenAsHeld, "  Paper.Width = 0\r\n", "", "  Paper.Width = 0"},
    {"StrokeWidthZero", writtenAsHeld, "", "      Stroke.Width = 0\r\n", "      Stroke.Width = 0"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Findings, LoadedValue, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
