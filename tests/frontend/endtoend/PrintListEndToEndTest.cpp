#include "FrontendSupport.h"
#include "PdfPages.h"
#include "frontend/StockStore.h"
#include "frontend/Tbarkodlistesi.h"
#include "frontend/Tstokduzelt.h"
#include "frontend/Tstoklistesi.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <set>
#include <string>

namespace kalvora::frontend {
namespace {

const QString Tesmar = QStringLiteral(KALVORA_BINARY_DIR "/bin/Tesmar");
const QString Sample = QStringLiteral(KALVORA_DESIGNS_DIR "/BaskiListesi.bed");

// The element strings the sample design's GS1 Data Matrix must carry for the print list of
// GTIN 8690000000012, serials 5 to 7, date 240131 and lot 12: FNC1 first (read back as the
// symbology identifier), a group separator after each variable-length element.
const std::set<std::string> ExpectedSymbols = {
    "0108690000000012215\x1D"
    "112401311012",
    "0108690000000012216\x1D"
    "112401311012",
    "0108690000000012217\x1D"
    "112401311012",
};

// A stock item and a print list for its serials 5 to 7, made through the windows as a user would.
void makePrintList(Database& database, testing::PromptLog& log)
{
    StockStore store(database.connection());
    Tstoklistesi list(database.connection(), store, TListeDurumu::dnormal, log.prompts());
    list.openQuery();
    list.runCard = [](Tstokduzelt& card) {
        return testing::enterStock(card, {QStringLiteral("8690000000012"), QStringLiteral("VD-1"),
                                          QStringLiteral("Çelik vida"), QStringLiteral("2.5"), QStringLiteral("4")});
    };
    list.addItem();

    DesignerLauncher launcher{Tesmar, [](const QString&, const QStringList&) { return true; }};
    Tbarkodlistesi window(database.connection(), store, launcher, QString(), log.prompts());
    window.runPicker = [](Tstoklistesi& picker) {
        picker.grid()->setCurrentIndex(picker.grid()->model()->index(0, 1));
        emit picker.grid()->doubleClicked(picker.grid()->currentIndex());
        return picker.result();
    };
    window.pickStock();
    const PrintListFields& f = window.fields();
    f.parti->setText(QStringLiteral("12"));
    f.seriBitis->setText(QStringLiteral("7"));
    f.tarih->setText(QStringLiteral("240131"));
    window.addRows();
    ASSERT_EQ(window.rowCount(), 3) << log.messages.join(QLatin1Char('\n')).toStdString();
}

// Every Data Matrix on every page, as its bytes, with the symbology identifier in front.
std::multiset<std::string> readSymbols(const QString& pdf, const QString& folder)
{
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                                   pdf, QDir(folder).filePath(QStringLiteral("page"))});
    std::multiset<std::string> found;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name)) {
        const QImage page = QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::DataMatrix);
        const ZXing::ImageView view(page.constBits(), page.width(), page.height(), ZXing::ImageFormat::Lum,
                                    int(page.bytesPerLine()));
        for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
            found.insert(result.symbologyIdentifier() + std::string(result.bytes().begin(), result.bytes().end()));
    }
    return found;
}

// Prints the sample design of the designs folder with Tesmar from the data source the windows
// filled, and reads every label back.
void printAndRead(testing::PromptLog& log, Database& database)
{
    makePrintList(database, log);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("liste.pdf"));
    QProcess tesmar;
    tesmar.start(Tesmar, {Sample, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(tesmar.waitForFinished(120000));
    ASSERT_EQ(tesmar.exitCode(), 0) << tesmar.readAllStandardError().toStdString();
    EXPECT_EQ(test::pdfPageCount(pdf), 3);

    std::multiset<std::string> expected;
    for (const std::string& symbol : ExpectedSymbols)
        expected.insert("]d2" + symbol);
    EXPECT_EQ(readSymbols(pdf, out.path()), expected);
}

// An ODBC file of the test's own, so that the front end's data source name is free: each test
// registers it anew, on SQLite or on PostgreSQL. unixODBC keeps a data source it has resolved for
// the life of the process, so the cases run one per process, as ctest runs them.
struct OwnDataSources {
    OwnDataSources()
    {
        testing::ensureEnvironment();
        qputenv("ODBCINI", folder.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
    }
    QTemporaryDir folder;
};

TEST(PrintListEndToEnd, PrintsFromTheEmbeddedSqliteSource)
{
    OwnDataSources sources;
    testing::PromptLog log;
    QString error;
    auto database =
        Database::open(DataSourceName, sources.folder.filePath(QStringLiteral("kalvora5data.sqlite")), &error);
    ASSERT_TRUE(database->isOpen()) << error.toStdString();
    printAndRead(log, *database);
}

TEST(PrintListEndToEnd, PrintsFromASharedPostgresSource)
{
    OwnDataSources sources;
    testing::PostgresServer server(DataSourceName);
    if (!server.started())
        GTEST_SKIP() << "no PostgreSQL server could be started";
    testing::PromptLog log;
    QString error;
    auto database = Database::open(DataSourceName, QStringLiteral("/proc/none/unused.sqlite"), &error);
    ASSERT_TRUE(database->isOpen()) << error.toStdString();
    printAndRead(log, *database);
}

} // namespace
} // namespace kalvora::frontend
