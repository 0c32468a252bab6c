/*
 * Tests the printer settings record. It is encoded as plain ASCII and decoded again, and unknown
 * lines, as well as bytes that are not a record at all, are carried unchanged through documents
 * and design files. CapturePrinterSettings fills the record from the printer when the design has
 * none, and applies a stored record only when it names the same printer.
 */
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "print/PrinterBinding.h"
#include "print/PrinterSettingsRecord.h"

#include "TestSupport.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

TEST(PrinterSettings, RecordRoundTripsWithUnknownLines)
{
    PrinterSettings s;
    // The name holds '=', ';' and a non-ASCII letter, so the encoding must escape it to stay
    // within printable ASCII and newlines.
    s.printer = QStringLiteral("Zebra Depo=2; şube");
    s.resolution = 203;
    s.copies = 3;
    s.duplex = QPrinter::DuplexLongSide;
    s.colorMode = QPrinter::GrayScale;
    s.paperWidth = 1000;
    s.paperLength = 1500;
    // One unknown line has no equals sign; both lines must survive decoding and re-encoding byte
    // for byte.
    s.unknownLines = {"darkness=25", "no equals sign"};
    const QByteArray bytes = encodePrinterSettings(s);
    for (char c : bytes)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "plain ASCII";
    const auto back = decodePrinterSettings(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->printer, s.printer);
    EXPECT_EQ(back->resolution, 203);
    EXPECT_EQ(back->copies, 3);
    EXPECT_EQ(back->duplex, QPrinter::DuplexLongSide);
    EXPECT_EQ(back->colorMode, QPrinter::GrayScale);
    EXPECT_EQ(back->paperWidth, 1000);
    EXPECT_EQ(back->paperLength, 1500);
    EXPECT_EQ(encodePrinterSettings(*back), bytes) << "unknown lines are written back unchanged";
}

// 220 bytes from a fixed formula, not produced by encodePrinterSettings, used as settings the
// decoder cannot read.
QByteArray foreignDevMode()
{
    QByteArray bytes;
    for (int i = 0; i < 220; ++i)
        bytes.append(char((i * 37 + 11) & 0xFF));
    return bytes;
}

TEST(PrinterSettings, ForeignBytesAreKeptAndNotRead)
{
    // Unreadable input and empty input both decode to no value rather than to a default record.
    EXPECT_FALSE(decodePrinterSettings(foreignDevMode()).has_value());
    EXPECT_FALSE(decodePrinterSettings(QByteArray()).has_value());
    QTemporaryDir dir;
    BlockDocument document;
    document.setAl(foreignDevMode());
    // Capture still returns a printer, and leaves both Al and PrinterDevMode holding the foreign
    // bytes.
    const auto printer = CapturePrinterSettings(document, CaptureVariant::Print, {QString(), dir.filePath("a.pdf")});
    ASSERT_TRUE(printer);
    EXPECT_EQ(document.Al(), foreignDevMode());
    EXPECT_EQ(document.PrinterDevMode, foreignDevMode());
}

TEST(PrinterSettings, DesignFilesCarryTheRecordUnchanged)
{
    PrinterSettings s;
    s.printer = QStringLiteral("PDF");
    s.resolution = 300;
    // Both an encoded record and foreign bytes must come back byte for byte after a design is
    // saved and loaded.
    for (const QByteArray& al : {encodePrinterSettings(s), foreignDevMode()}) {
        BlockDocument document;
        document.setAl(al);
        BlockDocument loaded;
        fileformat::LoadFromTextStream(loaded, fileformat::SaveToTextStream(document));
        EXPECT_EQ(loaded.Al(), al);
        EXPECT_EQ(loaded.PrinterDevMode, al);
    }
}

TEST(PrinterSettings, CaptureFillsAndAppliesTheRecord)
{
    QTemporaryDir dir;
    const PrintTarget pdf{QString(), dir.filePath("a.pdf")};
    BlockDocument document;
    document.Paper().TamSayfaGenislik = 100.25f;
    document.Paper().TamSayfaYukseklik = 150.0f;
    CapturePrinterSettings(document, CaptureVariant::Print, pdf);
    auto captured = decodePrinterSettings(document.PrinterDevMode);
    ASSERT_TRUE(captured.has_value()) << "a design without settings takes the printer's own";
    EXPECT_EQ(captured->printer, QStringLiteral("PDF"));
    // 100.25 mm is 1002.5 tenths, which rounds to the even 1002.
    EXPECT_EQ(captured->paperWidth, 1002) << "100.25 mm in tenths, ties to even";
    EXPECT_EQ(captured->paperLength, 1500);
    EXPECT_TRUE(document.Al().isEmpty()) << "Al changes only when the user stores settings";

    // Changing only the resolution and storing the record makes the next capture apply it both to
    // the printer and to the paper's DPI.
    captured->resolution = 254;
    document.PrinterDevMode = encodePrinterSettings(*captured);
    const auto printer = CapturePrinterSettings(document, CaptureVariant::Print, pdf);
    EXPECT_EQ(printer->resolution(), 254);
    EXPECT_EQ(document.Paper().DpiX(), 254);
    EXPECT_EQ(document.Paper().YaziciDpiYatay, 254);

    // A record naming another printer is left unapplied, so the resolution is not 254.
    captured->printer = QStringLiteral("Başka Yazıcı");
    document.PrinterDevMode = encodePrinterSettings(*captured);
    EXPECT_NE(CapturePrinterSettings(document, CaptureVariant::Print, pdf)->resolution(), 254)
        << "settings made for another printer are not applied";
}

} // namespace
} // namespace kalvora::print
