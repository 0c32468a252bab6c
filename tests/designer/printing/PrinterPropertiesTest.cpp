/*
 * Tests devicePrinterFor and storeDeviceSettings. They move a design's encoded printer settings
 * (the Al record) into a QPrinter and back again. recordFor builds such a record with a copy
 * count, gray scale and one unrecognised line.
 */
#include "designer/printing/PrinterSettings.h"
#include "print/PrinterSettingsRecord.h"

#include "PrintTestSupport.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

QByteArray recordFor(const QString& printer, int copies)
{
    print::PrinterSettings settings;
    settings.printer = printer;
    settings.copies = copies;
    settings.colorMode = QPrinter::GrayScale;
    // An unrecognised line that must survive the round trip unchanged.
    settings.unknownLines = {QByteArrayLiteral("Tepsi=2")};
    return print::encodePrinterSettings(settings);
}

TEST(PrinterProperties, TheDesignsSettingsAreEditedAndStoredIntoAl)
{
    auto document = test::makeDocument(1);
    document->Paper().setYaziciAdi(QStringLiteral("PDF"));
    document->setAl(recordFor(QStringLiteral("PDF"), 2));

    // The printer name matches the record, so the device starts from the stored settings.
    const std::unique_ptr<QPrinter> device = devicePrinterFor(*document, QStringLiteral("PDF"));
    EXPECT_EQ(device->copyCount(), 2) << "the dialog starts from the design's settings";
    EXPECT_EQ(device->colorMode(), QPrinter::GrayScale);

    device->setCopyCount(4);
    // Storing re-encodes the device into Al, keeps the unknown line, and rebuilds PrinterDevMode
    // from Al.
    storeDeviceSettings(*document, QStringLiteral("PDF"), *device);
    const auto stored = print::decodePrinterSettings(document->Al());
    ASSERT_TRUE(stored) << document->Al().toStdString();
    EXPECT_EQ(stored->printer, QStringLiteral("PDF"));
    EXPECT_EQ(stored->copies, 4);
    EXPECT_EQ(stored->colorMode, QPrinter::GrayScale);
    EXPECT_EQ(stored->unknownLines, QList<QByteArray>{QByteArrayLiteral("Tepsi=2")}) << "kept as read";
    EXPECT_EQ(document->Paper().YaziciAdi(), QStringLiteral("PDF"));
    const auto working = print::decodePrinterSettings(document->PrinterDevMode);
    ASSERT_TRUE(working);
    EXPECT_EQ(working->copies, 4) << "the working copy is rebuilt from Al";
}

TEST(PrinterProperties, AnotherPrinterStartsFromItsDefaults)
{
    auto document = test::makeDocument(1);
    document->Paper().setYaziciAdi(QStringLiteral("PDF"));
    document->setAl(recordFor(QStringLiteral("PDF"), 5));

    // A different printer name gives a device with default settings and clears Al.
    const std::unique_ptr<QPrinter> device = devicePrinterFor(*document, QStringLiteral("Depo yazıcısı"));
    EXPECT_EQ(device->copyCount(), 1);
    EXPECT_TRUE(document->Al().isEmpty()) << "the other printer's settings are dropped";
}

} // namespace
} // namespace kalvora::app
