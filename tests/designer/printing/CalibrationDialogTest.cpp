/*
 * Tests the calibration dialog opened by the print dialog's Kalibrasyon button. Each test uses a
 * fresh config home, so calibrations are written to and read from a fresh user settings file.
 * openCalibration arms a modal handler before clicking, and the handler edits the spins and
 * presses Tamam or Vazgeç. Afterwards each queue's stored calibration is read back. Scales are
 * shown in per cent but stored as factors.
 */
#include "designer/printing/CalibrationDialog.h"
#include "designer/printing/PrintDialog.h"
#include "print/PrinterCalibration.h"
#include "print/UserSettingsFile.h"

#include "ConfigHome.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// The print dialog's queues: index 0 is Etiketci and index 1 is PDF.
const QStringList Printers = {QStringLiteral("Etiketci"), QStringLiteral("PDF")};

print::PrinterCalibration stored(const QString& queue)
{
    return print::readPrinterCalibration(print::userSettingsFile(), queue);
}

// "Kalibrasyon..." in the print dialog, then `act` on the calibration dialog it opens.
void openCalibration(Tyazdir& dialog, std::function<void(CalibrationDialog&)> act)
{
    // Stays false if the click opened no calibration dialog, so the handler would silently never
    // run.
    bool opened = false;
    test::whenModal<CalibrationDialog>([&](CalibrationDialog& calibration) {
        opened = true;
        act(calibration);
    });
    QTest::mouseClick(dialog.calibrationButton(), Qt::LeftButton);
    EXPECT_TRUE(opened);
}

TEST(CalibrationDialog, TamamStoresTheSelectedQueuesCalibration)
{
    test::ConfigHome config;
    auto document = test::makeDocument(4);
    Tyazdir dialog(*document, Printers);
    EXPECT_EQ(dialog.calibrationButton()->text(), QStringLiteral("Kalibrasyon..."));
    dialog.printerList()->setCurrentIndex(0);
    openCalibration(dialog, [](CalibrationDialog& calibration) {
        EXPECT_EQ(calibration.windowTitle(), QStringLiteral("Kalibrasyon"));
        EXPECT_EQ(calibration.offsetXSpin()->value(), 0);
        EXPECT_EQ(calibration.scaleXSpin()->value(), 100) << "scales in per cent";
        calibration.offsetXSpin()->setValue(1.5);
        calibration.offsetYSpin()->setValue(-0.7);
        calibration.scaleXSpin()->setValue(100.2);
        calibration.scaleYSpin()->setValue(99.85);
        QTest::mouseClick(calibration.okButton(), Qt::LeftButton);
    });
    // Per-cent spin values are stored as factors: 100.2 becomes 1.002 and 99.85 becomes 0.9985.
    // The offsets are kept as entered.
    EXPECT_EQ(stored(QStringLiteral("Etiketci")), (print::PrinterCalibration{1.5, -0.7, 1.002, 0.9985}));
    // Nothing was written for PDF, so it reads back equal to a default-constructed calibration.
    EXPECT_EQ(stored(QStringLiteral("PDF")), print::PrinterCalibration{}) << "only the selected queue";
}

TEST(CalibrationDialog, ShowsWhatIsStoredAndVazgecKeepsIt)
{
    test::ConfigHome config;
    // The stored factors 1.01 and 0.99 must appear as 101 and 99 per cent.
    const print::PrinterCalibration kept{-2, 3, 1.01, 0.99};
    print::writePrinterCalibration(print::userSettingsFile(), QStringLiteral("PDF"), kept);
    auto document = test::makeDocument(4);
    Tyazdir dialog(*document, Printers);
    dialog.printerList()->setCurrentIndex(1);
    openCalibration(dialog, [](CalibrationDialog& calibration) {
        EXPECT_EQ(calibration.offsetXSpin()->value(), -2);
        EXPECT_EQ(calibration.offsetYSpin()->value(), 3);
        EXPECT_EQ(calibration.scaleXSpin()->value(), 101);
        EXPECT_EQ(calibration.scaleYSpin()->value(), 99);
        calibration.offsetXSpin()->setValue(7);
        // The offset is changed and then Vazgeç is pressed, so the stored calibration must still
        // equal `kept`.
        QTest::mouseClick(calibration.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(stored(QStringLiteral("PDF")), kept);
}

TEST(CalibrationDialog, ControlsCarryTheirCaptions)
{
    // Built directly with an empty second argument; no print dialog is needed to check captions
    // and ranges.
    CalibrationDialog dialog(QStringLiteral("PDF"), {});
    EXPECT_EQ(dialog.offsetXSpin()->accessibleName(), QStringLiteral("Yatay kaydırma (mm)"));
    EXPECT_EQ(dialog.offsetYSpin()->accessibleName(), QStringLiteral("Dikey kaydırma (mm)"));
    EXPECT_EQ(dialog.scaleXSpin()->accessibleName(), QStringLiteral("Yatay ölçek (%)"));
    EXPECT_EQ(dialog.scaleYSpin()->accessibleName(), QStringLiteral("Dikey ölçek (%)"));
    EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("Tamam"));
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("Vazgeç"));
    // Offsets go up to 50 mm, and scales go down to 50 per cent.
    EXPECT_DOUBLE_EQ(dialog.offsetXSpin()->maximum(), 50);
    EXPECT_DOUBLE_EQ(dialog.scaleYSpin()->minimum(), 50);
}

} // namespace
} // namespace kalvora::app
