/*
 * Builds the sample print-list label design from the model and compares it with the committed file
 * in the designs folder. It reads that file back for its data fields and checks that the designs
 * folder is found next to the program. The design reads its rows from the BASKILISTESI table
 * through the KALVORA5DATA data source. It binds a GS1 Data Matrix, an element text and a
 * description text to columns of that table.
 */
#include "TestSupport.h"
#include "model/barcode/blocks/Gs1Datamatrix.h"
#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "model/fileformat/DesignFile.h"
#include "frontend/DesignerLauncher.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kalvora {
namespace {

const QString SampleName = QStringLiteral("BaskiListesi.bed");

// Adds a block to the label and sizes it there (a block takes its bounds only inside a document).
void place(BlockDocument& document, std::unique_ptr<Block> block, const QRectF& box)
{
    // The raw pointer is kept because the block is moved into the document before its bounds are
    // set.
    Block* placed = block.get();
    document.root().AddBlock(std::move(block));
    placed->SetBounds(box.x(), box.y(), box.width(), box.height(), 0, false);
}

// Builds a text block bound to a data column instead of fixed screen text, aligned near on both
// axes.
std::unique_ptr<Block> dataText(const QString& field, double fontSize)
{
    auto text = std::make_unique<TextBlock>();
    text->EkranVeri = false;
    text->DataVeri = true;
    text->DataVeriText = field;
    text->Text = field; // a text block draws only while its stored text is not empty
    text->FontSize = fontSize;
    text->TextAlign = TextAlignType::TextAlignNear;
    text->VerticalTextAlign = TextAlignType::TextAlignNear;
    return text;
}

// Sets the connection string, table, column list and query the design prints from.
void describeDataSource(PaperOptions& paper)
{
    paper.DataKullan = true;
    paper.ConString = QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=KALVORA5DATA;");
    paper.TableName = QStringLiteral("BASKILISTESI");
    paper.Tablolar.lines = QStringList{QStringLiteral("BASKILISTESI")};
    paper.Alanlar.lines =
        QStringList{"ID", "BARKOD", "KOD", "ACIKLAMA", "SERI", "PARTI", "TARIH", "OPTIKBARKODTUM", "OPTTIKYAZITUM"};
    paper.SQL.lines = QStringList{QStringLiteral("SELECT * FROM BASKILISTESI ORDER BY ID")};
    paper.Aciklama = QStringLiteral("Baskı listesi: GS1 Data Matrix, dört satır ve açıklama");
}

// The sample design of the designs folder, built from the model: one 80 x 40 mm label a page,
// every print-list row one label.
void buildPrintListDesign(BlockDocument& document)
{
    // Millimetre units make the 80 x 40 paper and the block boxes below measure in millimetres.
    document.setUnitType(UnitType::Millimeter);
    PaperOptions& paper = document.Paper();
    paper.Width = 80;
    paper.Height = 40;
    paper.TamSayfaGenislik = 80;
    paper.TamSayfaYukseklik = 40;
    paper.EtiketSatir = 1;
    paper.EtiketSutun = 1;
    describeDataSource(paper);

    // The symbol encodes the OPTIKBARKODTUM column instead of fixed text.
    auto symbol = std::make_unique<Gs1Datamatrix>();
    symbol->EkranVeri = false;
    symbol->DataVeri = true;
    symbol->DataVeriText = QStringLiteral("OPTIKBARKODTUM");
    // The symbol is a 24 mm square on the left, the element text sits to its right, and the
    // description runs along the bottom.
    place(document, std::move(symbol), QRectF(3, 3, 24, 24));
    place(document, dataText(QStringLiteral("OPTTIKYAZITUM"), 8), QRectF(30, 3, 48, 24));
    place(document, dataText(QStringLiteral("ACIKLAMA"), 10), QRectF(3, 29, 74, 9));
}

QString committedSample()
{
    return QDir(QString::fromUtf8(KALVORA_DESIGNS_DIR)).filePath(SampleName);
}

TEST(SampleDesign, IsTheDesignTheModelBuilds)
{
    BlockDocument document;
    buildPrintListDesign(document);
    const QByteArray built = fileformat::SaveToTextStream(document);
    QFile file(committedSample());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing " << committedSample().toStdString();
    // On a mismatch the built design is written to the build folder so it can be compared with the
    // committed one, and the test fails.
    if (file.readAll() != built) {
        QFile out(QStringLiteral(KALVORA_BINARY_DIR "/") + SampleName);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(built);
        FAIL() << "the committed sample differs; the built one is " << out.fileName().toStdString();
    }
}

TEST(SampleDesign, ReadsThePrintListFields)
{
    BlockDocument document;
    fileformat::LoadFromTextFile(document, committedSample());
    EXPECT_TRUE(document.Paper().DataKullan);
    EXPECT_TRUE(document.Paper().ConString.contains(QStringLiteral("Data Source=KALVORA5DATA;")));
    QStringList fields;
    bool hasGs1Symbol = false;
    for (const auto& block : document.root().children()) {
        if (block->DataVeri)
            fields << block->DataVeriText;
        // hasGs1Symbol ends up reflecting the last Gs1Datamatrix among the children.
        if (auto* symbol = dynamic_cast<const Gs1Datamatrix*>(block.get()))
            hasGs1Symbol = symbol->DataVeriText == QStringLiteral("OPTIKBARKODTUM");
    }
    EXPECT_TRUE(hasGs1Symbol);
    // Only data-bound blocks are listed, in the order they sit in the document.
    EXPECT_EQ(fields, QStringList({"OPTIKBARKODTUM", "OPTTIKYAZITUM", "ACIKLAMA"}));
}

TEST(SampleDesign, IsFoundBesideTheProgram)
{
    // Given the program's bin folder and a folder that does not exist, DesignsFolder must still
    // lead to the folder holding the sample.
    const QString folder =
        frontend::DesignsFolder(QStringLiteral(KALVORA_BINARY_DIR "/bin"), QStringLiteral("/nowhere"));
    EXPECT_TRUE(frontend::DesignFiles(folder).contains(SampleName)) << folder.toStdString();
}

} // namespace
} // namespace kalvora
