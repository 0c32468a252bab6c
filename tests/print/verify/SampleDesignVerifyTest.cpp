// The sample design samples/ornek-veri.bed printed by Tesmar /hemen with verification on, its
// table holding one code per run: short codes give Code 128 symbols of few modules, drawn wide
// to fill the 50 mm block, and their quiet zones must still stay clear of the label's frame.

#include "PdfPages.h"
#include "SqliteTable.h"
#include "TesmarRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace kalvora::print {
namespace {

struct CodeCase {
    const char* name;
    const char* code;
    const char* source; // why the row is here
};

const CodeCase Cases[] = {
    {"OneDigit", "1", "the shortest Code 128 symbol: start, one character, check, stop (46 modules)"},
    {"TwoDigits", "12", "one code set C character: as short as one digit"},
    {"OneLetter", "A", "code set B, 46 modules"},
    {"FourDigits", "1234", "two set C characters"},
    {"SampleCode", "8690123456782", "the sample table's own codes"},
};

void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The sample's table URUNLER (KOD, AD, FIYAT, ADET) with the one record `code`.
void writeTable(const QString& path, const QString& code)
{
    test::writeSqliteTable(path, QStringLiteral("CREATE TABLE URUNLER (KOD TEXT, AD TEXT, FIYAT REAL, ADET INTEGER)"),
                           QStringLiteral("INSERT INTO URUNLER VALUES (?, ?, ?, ?)"),
                           {{code, QStringLiteral("Elma"), 12.5, 1}});
}

class SampleDesignVerify : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SampleDesignVerify, ShortCodesPassVerification)
{
    const CodeCase& c = GetParam();
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("ornek-veri.bed"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KALVORA_SOURCE_DIR "/samples/ornek-veri.bed"), design));
    writeTable(dir.filePath(QStringLiteral("ornek-veri.sqlite")), QString::fromLatin1(c.code));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const test::TesmarOutcome run = test::runTesmar({design, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.exitCode, 0) << c.source << ": " << run.errors.toStdString();
    EXPECT_EQ(QFile::exists(pdf) ? test::pdfPageCount(pdf) : 0, 1) << c.source;
}

INSTANTIATE_TEST_SUITE_P(Codes, SampleDesignVerify, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

} // namespace
} // namespace kalvora::print
