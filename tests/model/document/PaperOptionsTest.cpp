#include "model/document/BlockDocument.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kalvora;

// A new document holds the design file's defaults: the unit inches, an 80 x 40 label on a custom
// 210 x 297 sheet of 6 x 2 cells, 300 dpi, the sheet name "isimsiz", one label from cell (1, 1).
// A design leaves out every value equal to its default, so a saved design reads back as it was
// only while these stay. The data source defaults to the SQLite database beside the program.
TEST(PaperOptions, NewDocumentDefaults)
{
    BlockDocument document;
    const PaperOptions& p = document.Paper();
    EXPECT_EQ(document.unitType(), UnitType::Inch);
    EXPECT_EQ(p.Width, 80);
    EXPECT_EQ(p.Height, 40);
    EXPECT_EQ(p.Kind(), PaperKind::Custom);
    EXPECT_EQ(p.Orientation(), PaperOrientation::Portrait);
    EXPECT_EQ(p.EtiketSatir, 6);
    EXPECT_EQ(p.EtiketSutun, 2);
    EXPECT_EQ(p.TamSayfaGenislik, 210.0f);
    EXPECT_EQ(p.TamSayfaYukseklik, 297.0f);
    EXPECT_EQ(p.EtiketTekrarSayisi, 1);
    EXPECT_EQ(p.EtiketSayisi, 1);
    EXPECT_EQ(p.BaslangicSatir, 1);
    EXPECT_EQ(p.BaslangicSutun, 1);
    EXPECT_EQ(p.DpiX(), 300);
    EXPECT_EQ(p.DpiY(), 300);
    EXPECT_EQ(p.SayfaAdi, QStringLiteral("isimsiz"));
    EXPECT_EQ(p.VeriSekli, DataSekli::daADo);
    EXPECT_EQ(p.Yon, TYon::aDikey);
    EXPECT_TRUE(p.SekilDiktorgen);
    EXPECT_TRUE(p.ConString.startsWith(QStringLiteral("Provider=SQLite;")));
}

TEST(PaperOptions, OrientationSwapsOnlyOnChange)
{
    PaperOptions p;
    p.setOrientation(PaperOrientation::Portrait);
    EXPECT_EQ(p.Width, 80);
    p.setOrientation(PaperOrientation::Landscape);
    EXPECT_EQ(p.Width, 40);
    EXPECT_EQ(p.Height, 80);
    p.setOrientation(PaperOrientation::Portrait);
    EXPECT_EQ(p.Width, 80);
    EXPECT_EQ(p.Height, 40);
}

TEST(PaperOptions, KindSetsItsSizeInTheCurrentOrientation)
{
    PaperOptions p;
    p.setKind(PaperKind::A4);
    EXPECT_DOUBLE_EQ(p.Width, 8.27);
    EXPECT_DOUBLE_EQ(p.Height, 11.69);
    p.setOrientation(PaperOrientation::Landscape);
    p.setKind(PaperKind::Custom);
    EXPECT_EQ(p.Width, 40);
    EXPECT_EQ(p.Height, 80);
}

TEST(PaperOptions, ReadOnlyOffsetsFollowTheirTwins)
{
    PaperOptions p;
    p.YaziciSolBosluk = 3;
    p.YaziciUstBosluk = 4;
    EXPECT_EQ(p.YaziciSagBosluk(), 3);
    EXPECT_EQ(p.YazciAltBosluk(), 4);
}

TEST(PaperOptions, PrinterNameCopiesTheResolutionAcrossAxes)
{
    PaperOptions p;
    p.YaziciDpiDikey = 600;  // horizontal
    p.YaziciDpiYatay = 1200; // vertical
    p.printerDriverLookup = [](const QString& name) { return name + QStringLiteral("-driver"); };
    p.setYaziciAdi(QStringLiteral("PDF"));
    EXPECT_EQ(p.DpiX(), 600);
    EXPECT_EQ(p.DpiY(), 1200);
    EXPECT_EQ(p.YaziciDriver(), QStringLiteral("PDF-driver"));
}

TEST(BlockDocument, AlKeepsEveryByteAndRebuildsTheWorkingCopy)
{
    BlockDocument document;
    QByteArray bytes;
    for (int i = 255; i >= 0; --i)
        bytes.append(char(i));
    document.setAl(bytes);
    EXPECT_EQ(document.Al(), bytes);
    EXPECT_EQ(document.PrinterDevMode, bytes);
    document.setAl(QByteArray());
    EXPECT_TRUE(document.PrinterDevMode.isEmpty());
}
