/*
 * Tests PrinterCalibration's page transform and its storage in an INI settings file, with one
 * group per printer queue under Kalibrasyon. Each stored value is checked on reading. A value that
 * cannot be used falls back to its default, no shift or a scale of 1, while the other values are
 * kept.
 */
#include "print/PrinterCalibration.h"

#include "TestSupport.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

TEST(PrinterCalibration, ScalesAboutThePageOriginThenShifts)
{
    // The values are shift x and y, then scale x and y. (100, 200) maps to 100 * 1.02 + 1.5 =
    // 103.5 and 200 * 0.98 - 0.7 = 195.3, so scaling happens about the page origin before the
    // shift.
    const PrinterCalibration c{1.5, -0.7, 1.02, 0.98};
    EXPECT_EQ(c.pageTransform().map(QPointF(0, 0)), QPointF(1.5, -0.7)) << "the origin only shifts";
    const QPointF far = c.pageTransform().map(QPointF(100, 200));
    EXPECT_DOUBLE_EQ(far.x(), 103.5);
    EXPECT_DOUBLE_EQ(far.y(), 195.3);
    EXPECT_TRUE(PrinterCalibration{}.pageTransform().isIdentity());
}

TEST(PrinterCalibration, KeptPerQueueInTheSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ayarlar.ini"));
    const PrinterCalibration c{1.5, -0.7, 1.002, 0.9985};
    writePrinterCalibration(file, QStringLiteral("Etiketci"), c);
    EXPECT_EQ(readPrinterCalibration(file, QStringLiteral("Etiketci")), c);
    EXPECT_EQ(readPrinterCalibration(file, QStringLiteral("PDF")), PrinterCalibration{}) << "another queue";
    const QSettings settings(file, QSettings::IniFormat);
    // The value is stored as the text -0.7 under Kalibrasyon/<queue>/KaydirmaY.
    EXPECT_EQ(settings.value(QStringLiteral("Kalibrasyon/Etiketci/KaydirmaY")).toString(), QStringLiteral("-0.7"));
}

// A stored value that cannot be a calibration reads as no correction; the other values stay.
struct StoredCase {
    const char* name;
    const char* key;
    const char* text;
    PrinterCalibration expected;
};

// Lets GoogleTest print a parameter by its name in failure messages.
void PrintTo(const StoredCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredValue : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredValue, OutOfRangeReadsAsTheDefault)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ayarlar.ini"));
    // A valid calibration is written first and one key is then overwritten with raw text, so only
    // that field may fall back.
    writePrinterCalibration(file, QStringLiteral("PDF"), {2, 3, 1.1, 0.9});
    QSettings(file, QSettings::IniFormat)
        .setValue(QStringLiteral("Kalibrasyon/PDF/") + QLatin1String(GetParam().key),
                  QString::fromUtf8(GetParam().text));
    EXPECT_EQ(readPrinterCalibration(file, QStringLiteral("PDF")), GetParam().expected);
}

// Offsets past 50 mm read as 0, while -50 itself is kept. Text, a comma decimal, inf and nan are
// rejected, and scales of 0 and 1.6 read as 1.
INSTANTIATE_TEST_SUITE_P(Settings, StoredValue,
                         testing::Values(StoredCase{"NoNumber", "KaydirmaX", "bir buçuk", {0, 3, 1.1, 0.9}},
                                         StoredCase{"OffsetBeyond50mm", "KaydirmaY", "-50.5", {2, 0, 1.1, 0.9}},
                                         StoredCase{"CommaDecimal", "KaydirmaX", "1,5", {0, 3, 1.1, 0.9}},
                                         StoredCase{"ScaleZero", "OlcekX", "0", {2, 3, 1, 0.9}},
                                         StoredCase{"ScaleBeyondHalfAgain", "OlcekY", "1.6", {2, 3, 1.1, 1}},
                                         StoredCase{"Infinite", "OlcekX", "inf", {2, 3, 1, 0.9}},
                                         StoredCase{"NotANumber", "OlcekY", "nan", {2, 3, 1.1, 1}},
                                         StoredCase{"LimitsHold", "KaydirmaX", "-50", {-50, 3, 1.1, 0.9}}),
                         [](const testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::print
