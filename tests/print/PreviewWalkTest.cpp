/*
 * Drives PreviewLabels over documents made by test::makeDocument, whose probe appends each
 * evaluated text to `seen` and whose progress hook reports each label with its page and origin.
 * The tests check that a preview reports every label and page and leaves the paper's print mode
 * and counters at zero. They also check that it lays columns at its own pitch and leaves out
 * blocks reaching past the cell, and that cancelling stops it. A print after a preview must number
 * from the start.
 */
#include "RunFixtures.h"

#include "print/PreviewWalk.h"
#include "print/PrintRun.h"
#include "print/RunMessages.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

TEST(PreviewWalk, PagesAndStatusOfThirteenLabels)
{
    std::vector<QString> seen;
    auto document = test::makeDocument({}, &seen);
    document->Paper().EtiketSayisi = 13;
    RunProgress last;
    RunHooks hooks;
    hooks.progress = [&](const RunProgress& p) { last = p; };
    const auto pages = PreviewLabels(*document, nullptr, hooks);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(last.labelNo, 13);
    EXPECT_EQ(last.page, 2);
    // statusText right-aligns the label and page numbers in fixed-width fields, separated by a
    // carriage return.
    EXPECT_EQ(statusText(last.labelNo, last.page), QStringLiteral(" Etiket:         13\r Sayfa :          2"));
    EXPECT_EQ(document->Paper().PrintMode, 0);
    EXPECT_EQ(document->Paper().SequenceNo, 0);
    EXPECT_EQ(document->Paper().LabelNo, 0);
}

TEST(PreviewWalk, ExactPitch)
{
    // The progress origin's x is each column's left edge; columns[2] - columns[1] = 138.8 - 73.0 =
    // 65.8, the preview pitch the message names.
    auto document = test::makeDocument({1, 3, 63.4, 30, 2.4, 7.2}, nullptr);
    document->Paper().EtiketSayisi = 3;
    std::vector<double> columns;
    RunHooks hooks;
    hooks.progress = [&](const RunProgress& p) { columns.push_back(p.origin.x()); };
    PreviewLabels(*document, nullptr, hooks);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_NEAR(columns[1], 73.0, 1e-9) << "pitch 65.8 (the print run: 72.2)";
    EXPECT_NEAR(columns[2], 138.8, 1e-9);
}

struct FilterCase {
    double overhang;
    bool shown;
    const char* source;
};

TEST(PreviewWalk, BlocksBeyondTheCellWidenedBy1mmAreLeftOut)
{
    const FilterCase cases[] = {
        {2, false, "2 mm beyond the right edge: missing from the preview"},
        {1, true, "1 mm beyond: shown"},
    };
    for (const FilterCase& c : cases) {
        std::vector<QString> seen;
        auto document = test::makeDocument({}, &seen);
        // Block 0 is widened past the 80 mm cell: 1 mm of overhang is still inside the allowance,
        // 2 mm is not.
        document->root().child(0)->SetBounds(0, 0, 80 + c.overhang, 40, 0, false);
        PreviewLabels(*document, nullptr, {});
        EXPECT_EQ(seen.size(), c.shown ? 1u : 0u) << c.source;
        QTemporaryDir dir;
        seen.clear();
        // The same document printed to a PDF file draws the block in both cases, unlike the
        // preview.
        PrintLabels(*document, {QString(), dir.filePath(QStringLiteral("p.pdf"))}, nullptr, {});
        EXPECT_EQ(seen.size(), 1u) << c.source << " (printed, clipped)";
    }
}

TEST(PreviewWalk, CancelAfterTheFifthLabel)
{
    auto document = test::makeDocument({}, nullptr);
    document->Paper().EtiketSayisi = 100;
    int labels = 0;
    RunHooks hooks;
    hooks.progress = [&](const RunProgress&) { ++labels; };
    // The cancel check runs after each reported label, so the walk stops once five labels have
    // been drawn, all on the first page.
    const auto pages = PreviewLabels(*document, nullptr, hooks, [&] { return labels == 5; });
    EXPECT_EQ(labels, 5);
    EXPECT_EQ(pages.size(), 1u);
}

TEST(PreviewWalk, PrintAfterPreviewStartsAtOne)
{
    std::vector<QString> seen;
    auto document = test::makeDocument({}, &seen, QStringLiteral("SAYAC(1,1) & '/' & #ETIKETNO"));
    document->Paper().EtiketSayisi = 2;
    PreviewLabels(*document, nullptr, {});
    QTemporaryDir dir;
    PrintLabels(*document, {QString(), dir.filePath(QStringLiteral("p.pdf"))}, nullptr, {});
    // Both walks give "1/1", "2/2": the preview leaves no counter state behind for the print to
    // continue from.
    EXPECT_EQ(seen, (std::vector<QString>{"1/1", "2/2", "1/1", "2/2"}));
}

} // namespace
} // namespace kalvora::print
