// The label-stock catalogue as the build makes it from data/etiket-katalog.csv: every row of the
// source is in the table, the sizes make sense, the labels fit their sheets, and the queries of
// the new-label wizard filter and search as they should.

#include "data/CsvReader.h"
#include "data/LabelCatalogue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kalvora::data;

namespace {

const QString BuiltCatalogue = QStringLiteral(KALVORA_BINARY_DIR "/bin/etiket-katalog.sqlite");
const QString SourceCsv = QStringLiteral(KALVORA_SOURCE_DIR "/data/etiket-katalog.csv");

// How far a label may reach past its sheet: the catalogue rounds its sizes to a thousandth of a
// millimetre and a few stocks run their labels to the edge of the sheet.
constexpr double FitTolerance = 1.0;

// Stocks whose source rows do not fit their sheets (kept as the source has them; the test fails
// when one is corrected, so the list stays true).
const QStringList StocksThatDoNotFit = {
    QStringLiteral("Endisch/B200147A5"), // 10 mm left margin on a label as wide as the sheet
    QStringLiteral("Hisago/ELM024"),     // 4 rows of 120 mm on a 297 mm sheet
    QStringLiteral("Hisago/GB865"),      // 6 columns of 42.833 mm on a 250 mm sheet
    QStringLiteral("Hisago/OP3005"),     // 7 rows of 42.3 mm with a 23.5 mm top margin
    QStringLiteral("Hisago/OP3010"),     // 4 columns of 83.8 mm on a 210 mm sheet
    QStringLiteral("Rayfilm/7001"),      // a row gap far beyond the sheet
};

std::unique_ptr<LabelCatalogue> openBuilt()
{
    QString error;
    auto catalogue = LabelCatalogue::open(BuiltCatalogue, &error);
    EXPECT_TRUE(catalogue) << error.toStdString();
    return catalogue;
}

QList<QStringList> csvRows()
{
    QFile file(SourceCsv);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return readCsv(file.readAll(), CsvOptions{}).rows;
}

QString key(const LabelStock& s)
{
    return s.FIRMA + u'/' + s.ADI;
}

double overhangX(const LabelStock& s)
{
    return s.SOLBOSLUK + s.SUTUN * s.GENISLIK + (s.SUTUN - 1) * s.SUTUNARASI - s.SAYFAGENISLIGI;
}

double overhangY(const LabelStock& s)
{
    return s.USTBOSLUK + s.SATIR * s.YUKSEKLIK + (s.SATIR - 1) * s.SATIRARASI - s.SAYFAYUKSEKLIGI;
}

TEST(LabelCatalogueData, EveryRowOfTheSourceIsInTheTable)
{
    const auto catalogue = openBuilt();
    ASSERT_TRUE(catalogue);
    const QList<LabelStock> stocks = catalogue->all();
    const QList<QStringList> rows = csvRows();
    ASSERT_EQ(stocks.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        const LabelStock& s = stocks[i];
        SCOPED_TRACE(r.join(u',').toStdString());
        EXPECT_EQ(s.FIRMA, r[1].trimmed()); // the build trims the texts
        EXPECT_EQ(s.ADI, r[2].trimmed());
        EXPECT_DOUBLE_EQ(s.SAYFAGENISLIGI, r[5].toDouble());
        EXPECT_DOUBLE_EQ(s.SAYFAYUKSEKLIGI, r[6].toDouble());
        EXPECT_EQ(s.SUTUN, r[7].toInt());
        EXPECT_EQ(s.SATIR, r[8].toInt());
        EXPECT_DOUBLE_EQ(s.SOLBOSLUK, r[9].toDouble());
        EXPECT_DOUBLE_EQ(s.USTBOSLUK, r[10].toDouble());
        EXPECT_DOUBLE_EQ(s.SATIRARASI, r[11].toDouble());
        EXPECT_DOUBLE_EQ(s.SUTUNARASI, r[12].toDouble());
        EXPECT_EQ(s.ShapeType, r[14].toInt());
        EXPECT_DOUBLE_EQ(s.GENISLIK, r[15].toDouble());
        EXPECT_DOUBLE_EQ(s.YUKSEKLIK, r[16].toDouble());
        EXPECT_DOUBLE_EQ(s.EllipseWidth, r[17].toDouble());
    }
}

TEST(LabelCatalogueData, SizesAndCountsArePositive)
{
    const auto catalogue = openBuilt();
    ASSERT_TRUE(catalogue);
    for (const LabelStock& s : catalogue->all()) {
        SCOPED_TRACE(key(s).toStdString());
        EXPECT_GT(s.GENISLIK, 0);
        EXPECT_GT(s.YUKSEKLIK, 0);
        EXPECT_GT(s.SAYFAGENISLIGI, 0);
        EXPECT_GT(s.SAYFAYUKSEKLIGI, 0);
        EXPECT_GE(s.SUTUN, 1);
        EXPECT_GE(s.SATIR, 1);
        EXPECT_GE(std::min({s.SOLBOSLUK, s.USTBOSLUK, s.SATIRARASI, s.SUTUNARASI}), 0);
    }
}

TEST(LabelCatalogueData, LabelsFitTheirSheets)
{
    const auto catalogue = openBuilt();
    ASSERT_TRUE(catalogue);
    QStringList overhanging;
    for (const LabelStock& s : catalogue->all()) {
        if (std::max(overhangX(s), overhangY(s)) > FitTolerance)
            overhanging << key(s);
    }
    EXPECT_EQ(overhanging, StocksThatDoNotFit);
}

TEST(LabelCatalogueQueries, DetailsOfAStock)
{
    const auto catalogue = openBuilt();
    ASSERT_TRUE(catalogue);
    const auto s = catalogue->details(QStringLiteral("Avery"), QStringLiteral("L7160"), {});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SUTUN, 3);
    EXPECT_EQ(s->SATIR, 7);
    EXPECT_DOUBLE_EQ(s->GENISLIK, 63.994);
    EXPECT_DOUBLE_EQ(s->YUKSEKLIK, 38.1);
    EXPECT_FALSE(catalogue->details(QStringLiteral("Avery"), QStringLiteral("yok"), {}));
    EXPECT_TRUE(catalogue->error().isEmpty());
}

// Only sheets strictly smaller than the printer's in both directions are listed.
TEST(LabelCatalogueQueries, PrinterSheetFiltersStrictly)
{
    const auto catalogue = openBuilt();
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->names(QStringLiteral("Avery"), {210.01, 297.01}).contains(QStringLiteral("L7160")));
    EXPECT_FALSE(catalogue->names(QStringLiteral("Avery"), {210, 297.01}).contains(QStringLiteral("L7160")));
    EXPECT_FALSE(catalogue->details(QStringLiteral("Avery"), QStringLiteral("L7160"), {210.01, 297}));
    EXPECT_TRUE(catalogue->brands({0, 0}).isEmpty());
    const QStringList brands = catalogue->brands({});
    EXPECT_TRUE(std::is_sorted(brands.begin(), brands.end()));
    EXPECT_TRUE(brands.contains(QStringLiteral("Avery")));
}

TEST(LabelCatalogueQueries, SearchByNameAndBySize)
{
    const auto catalogue = openBuilt();
    ASSERT_TRUE(catalogue);
    const QList<LabelStock> byName = catalogue->search(QStringLiteral("L7160"), {});
    ASSERT_FALSE(byName.isEmpty());
    EXPECT_TRUE(std::all_of(byName.begin(), byName.end(), [](const LabelStock& s) { return s.ADI.contains("L7160"); }));
    const QList<LabelStock> bySize = catalogue->search(QStringLiteral("70x37"), {});
    ASSERT_FALSE(bySize.isEmpty());
    for (const LabelStock& s : bySize) {
        EXPECT_NEAR(s.GENISLIK, 70, 1) << key(s).toStdString();
        EXPECT_NEAR(s.YUKSEKLIK, 37, 1) << key(s).toStdString();
    }
    EXPECT_FALSE(catalogue->search(QStringLiteral("63,5 x 38,1"), {}).isEmpty());
    // A quote in the text is looked for, not run.
    EXPECT_TRUE(catalogue->search(QStringLiteral("' OR 1=1 --"), {}).isEmpty());
    EXPECT_TRUE(catalogue->error().isEmpty());
}

TEST(LabelCatalogueFile, MissingOrForeignFilesGiveAnError)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(LabelCatalogue::open(dir.filePath(QStringLiteral("yok.sqlite")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("yok.sqlite")));
    QFile other(dir.filePath(QStringLiteral("baska.sqlite")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    error.clear();
    EXPECT_FALSE(LabelCatalogue::open(other.fileName(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("ETIKETLER")));
}

TEST(LabelCatalogueFile, AnAccessCatalogueInTheFolderComesFirst)
{
    QTemporaryDir program, share;
    QFile::copy(BuiltCatalogue, share.filePath(QStringLiteral("etiket-katalog.sqlite")));
    EXPECT_EQ(findLabelCatalogue({program.path(), share.path()}),
              share.filePath(QStringLiteral("etiket-katalog.sqlite")));
    QFile mdb(program.filePath(QStringLiteral("Etiket.mdb")));
    ASSERT_TRUE(mdb.open(QIODevice::WriteOnly));
    mdb.close();
    EXPECT_EQ(findLabelCatalogue({program.path(), share.path()}), mdb.fileName());
    EXPECT_TRUE(findLabelCatalogue({program.path() + QStringLiteral("/yok")}).isEmpty());
}

} // namespace
