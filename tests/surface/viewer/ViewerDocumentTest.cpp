// The view's document: assignment, unit change, loading and saving.

#include "ViewerFixture.h"

#include "model/document/ViewMetrics.h"
#include "model/fileformat/ReadError.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace kalvora::testing {
namespace {

// Builds a path into the source tree's samples folder, using a directory fixed at build time.
QString sample(const char* name)
{
    return QStringLiteral(KALVORA_SOURCE_DIR "/samples/") + QLatin1String(name);
}

// One sheet length: its name for the trace, a reader for the field, and its value in millimetres.
struct LengthCase {
    const char* field;
    double (*read)(const BlockDocument&);
    double millimetres;
};

// The last two entries and the full-sheet sizes are the values the fixture's document holds. The
// test sets the four spacing values.
const std::vector<LengthCase> sheetLengths = {
    {"TamSayfaGenislik", [](const BlockDocument& d) { return double(d.Paper().TamSayfaGenislik); }, 210},
    {"TamSayfaYukseklik", [](const BlockDocument& d) { return double(d.Paper().TamSayfaYukseklik); }, 297},
    {"EtiketYatayAralik", [](const BlockDocument& d) { return d.Paper().EtiketYatayAralik; }, 2.5},
    {"EtiketDikeyAralik", [](const BlockDocument& d) { return d.Paper().EtiketDikeyAralik; }, 3},
    {"SolBosluk", [](const BlockDocument& d) { return d.Paper().SolBosluk; }, 5},
    {"UstBosluk", [](const BlockDocument& d) { return d.Paper().UstBosluk; }, 10},
    {"Width (the document converts it)", [](const BlockDocument& d) { return d.Paper().Width; }, 80},
    {"Height (the document converts it)", [](const BlockDocument& d) { return d.Paper().Height; }, 40},
};

TEST_F(ViewerTest, UnitChangeConvertsTheSheetLengths)
{
    PaperOptions& paper = view->document()->Paper();
    paper.EtiketYatayAralik = 2.5;
    paper.EtiketDikeyAralik = 3;
    paper.SolBosluk = 5;
    paper.UstBosluk = 10;

    // Every sheet length is divided by 25.4. Going back to millimetres restores them only within
    // 1e-4, since the values pass through inches and back.
    view->SetUnitType(UnitType::Inch);
    EXPECT_EQ(view->document()->unitType(), UnitType::Inch);
    for (const LengthCase& c : sheetLengths) {
        SCOPED_TRACE(c.field);
        EXPECT_NEAR(c.read(*view->document()), c.millimetres / 25.4, 1e-5);
    }
    view->SetUnitType(UnitType::Millimeter);
    for (const LengthCase& c : sheetLengths) {
        SCOPED_TRACE(c.field);
        EXPECT_NEAR(c.read(*view->document()), c.millimetres, 1e-4);
    }
}

TEST_F(ViewerTest, UnitChangeConvertsTheGridAndRoundsTheSnapStep)
{
    view->SetUnitType(UnitType::Inch);
    // The 5 mm grid becomes 0.19685 inch.
    EXPECT_NEAR(view->GridHSize(), 5 / 25.4, 1e-6);
    EXPECT_NEAR(view->GridVSize(), 5 / 25.4, 1e-6);
    EXPECT_NEAR(SnapStep, 0.15, 1e-6); // 0.19685 down to a multiple of 0.05
    view->SetUnitType(UnitType::Pt);
    EXPECT_NEAR(view->GridHSize(), 5 / 25.4 * 72, 1e-4);
    // In points the grid is 14.17, and the snap step is rounded down to a multiple of 0.05: 14.15.
    EXPECT_NEAR(SnapStep, 14.15, 1e-4);
    EXPECT_EQ(view->WorldToClient(0, 0), QPoint(25, 25)); // the unit change resets the view
}

TEST_F(ViewerTest, AssigningADocumentConvertsItAndResetsTheSnapStep)
{
    auto document = labelDocument();
    document->setUnitType(UnitType::Inch);
    SnapStep = 0.5f; // set directly before: replaced
    // Assigning converts the document to millimetres and replaces any snap step set earlier with
    // 5. It also makes the root read-only here and links its repaint hook to the view.
    view->SetDocument(std::move(document));
    EXPECT_EQ(view->document()->unitType(), UnitType::Millimeter);
    EXPECT_NEAR(view->document()->Paper().Width, 80, 1e-4);
    EXPECT_EQ(SnapStep, 5.0f);
    EXPECT_FALSE(view->document()->root().isEditable());
    EXPECT_TRUE(view->document()->root().hooks.repaintRect != nullptr);
}

TEST_F(ViewerTest, ZeroGridSizesBecomeFiveMillimetresInTheDocumentsUnit)
{
    view->SetUnitType(UnitType::Inch);
    view->setGridHSize(0);
    view->setGridVSize(0.25);
    // A zero grid size is replaced, while a non-zero one (0.25) is kept exactly.
    view->SetDocument(labelDocument());
    EXPECT_NEAR(view->GridHSize(), 5 / 25.4, 1e-6);
    EXPECT_EQ(view->GridVSize(), 0.25);
}

TEST_F(ViewerTest, ADesignLoadsAndPaintsOnce)
{
    view->LoadFromFile(sample("ornek-etiket.bed"));
    EXPECT_FALSE(view->isLoading());
    ASSERT_NE(view->document(), nullptr);
    EXPECT_EQ(view->document()->Paper().Width, 80);
    EXPECT_GT(view->document()->root().childCount(), 0);
    // Loading must finish with loading off, and the queued requests must merge into a single
    // buffer paint.
    settle();
    EXPECT_EQ(bufferPaints, 1);
}

TEST_F(ViewerTest, AFailedLoadLeavesNoDocumentAndPaintsAgain)
{
    // A stream with only a header and an end line must throw, leave no document and still repaint
    // the window once.
    EXPECT_THROW(view->LoadFromStream("thing BlockDocument\r\nend\r\n"), fileformat::ReadError);
    EXPECT_EQ(view->document(), nullptr);
    EXPECT_FALSE(view->isLoading());
    settle();
    EXPECT_EQ(windowPaints.count, 1);
    EXPECT_THROW(view->LoadFromFile(sample("no-such-design.bed")), fileformat::ReadError);
    // After two failed loads, a good load still works.
    view->LoadFromFile(sample("ornek-etiket.bed"));
    EXPECT_NE(view->document(), nullptr);
}

TEST_F(ViewerTest, SavedDesignsReadBackTheSame)
{
    // The first stream save is the reference. Each file format is then reloaded and saved again to
    // a stream, and both must give the same bytes.
    view->LoadFromFile(sample("ornek-etiket.bed"));
    QBuffer first;
    first.open(QIODevice::WriteOnly);
    view->SaveToStream(first);
    QTemporaryDir dir;
    const QString text = dir.filePath("text.bed");
    const QString binary = dir.filePath("binary.bed");
    ASSERT_TRUE(view->SaveToFile(text));
    ASSERT_TRUE(view->SaveToBinaryFile(binary));
    for (const QString& path : {text, binary}) {
        SCOPED_TRACE(path.toStdString());
        if (path == text)
            view->LoadFromFile(path);
        else
            view->LoadFromBinaryFile(path);
        QBuffer again;
        again.open(QIODevice::WriteOnly);
        view->SaveToStream(again);
        EXPECT_EQ(again.data(), first.data());
    }
}

} // namespace
} // namespace kalvora::testing
