/*
 * Connects designs to system printers through Qt's printer API. CapturePrinterSettings is the
 * central path. setUp points a QPrinter at a named printer or a PDF file and gives it the design's
 * sheet. useDesignSettings reconciles the design's stored device record with that printer.
 * readCapabilities then copies the resulting resolution, sizes and margins into the paper options.
 * The listing helpers offer the system printers plus a built-in PDF entry, and bindPrinterName and
 * CaptureStartupPrinter write the chosen printer into the options.
 */
#include "print/PrinterBinding.h"

#include "model/document/BlockDocument.h"
#include "print/PrinterSettingsRecord.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace kalvora::print {

namespace {

QString builtInPdf()
{
    return QString::fromUtf16(BuiltInPdfPrinter);
}

bool isSystemPrinter(const QString& name)
{
    // Only names the system lists count; any other name makes setUp and targetName fall back to
    // PDF output.
    return !name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name);
}

int toMillimetres(double pixels, int dpi)
{
    // Rounds to whole millimetres: 50 dots at 600 dpi is about 2.12 mm, giving 2; a resolution of
    // 0 or less gives 0 instead of dividing by it.
    return dpi > 0 ? int(std::nearbyint(pixels * 25.4 / dpi)) : 0;
}

// Points the printer at the target with the sheet as its page.
void setUp(QPrinter& printer, const PaperOptions& paper, const PrintTarget& target)
{
    // A PDF file, or a printer the system does not list, makes the output PDF written to pdfFile.
    if (!target.pdfFile.isEmpty() || !isSystemPrinter(target.printer)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target.pdfFile);
    } else {
        printer.setPrinterName(target.printer);
    }
    printer.setDocName(QStringLiteral("Kalvorav5"));
    printer.setFullPage(false);
    const QPageSize sheet(QSizeF(paper.TamSayfaGenislik, paper.TamSayfaYukseklik), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    printer.setPageLayout(QPageLayout(sheet, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    // The margins are read from the layout just set, so they are the device's minimum for this
    // sheet.
    printer.setPageMargins(printer.pageLayout().minimumMargins(), QPageLayout::Millimeter);
}

QString targetName(const PrintTarget& target)
{
    // Same rule as setUp, so the name recorded matches the output actually used.
    return target.pdfFile.isEmpty() && isSystemPrinter(target.printer) ? target.printer : builtInPdf();
}

// The design's device settings: the printer's own when the design has none yet; our record
// made for this printer is applied, and in it the sheet is set to the design's sheet (tenths of
// a millimetre). Bytes that are not our record are left as they are.
void useDesignSettings(BlockDocument& document, QPrinter& printer, const PrintTarget& target)
{
    const QString name = targetName(target);
    // A design with no stored record starts from this printer's own settings.
    if (document.PrinterDevMode.isEmpty())
        document.PrinterDevMode = encodePrinterSettings(settingsOf(printer, name));
    std::optional<PrinterSettings> settings = decodePrinterSettings(document.PrinterDevMode);
    if (!settings)
        return;
    // Tenths of a millimetre: a 101.6 mm sheet becomes 1016.
    settings->paperWidth = int(std::nearbyint(document.Paper().TamSayfaGenislik * 10));
    settings->paperLength = int(std::nearbyint(document.Paper().TamSayfaYukseklik * 10));
    // A record made for another printer is not applied, but it still gets the new sheet size and
    // is written back.
    if (settings->printer == name)
        applySettings(*settings, printer);
    document.PrinterDevMode = encodePrinterSettings(*settings);
}

void readCapabilities(QPrinter& printer, PaperOptions& paper, CaptureVariant variant)
{
    paper.YaziciDpiDikey = printer.logicalDpiX();
    paper.YaziciDpiYatay = printer.logicalDpiY();
    paper.YaziciWith = printer.widthMM();
    paper.YaziciHeight = printer.heightMM();
    const QRect full = printer.pageLayout().fullRectPixels(printer.resolution());
    // For printing the preview size is the printable size in millimetres; for settings it is the
    // full page in device dots.
    paper.OnizlePageWidth = variant == CaptureVariant::Print ? printer.widthMM() : full.width();
    paper.OnizlePageHeigh = variant == CaptureVariant::Print ? printer.heightMM() : full.height();
    const QMargins margins = printer.pageLayout().marginsPixels(printer.resolution());
    // Each margin is converted with the resolution of its own axis.
    paper.YaziciSolBosluk = toMillimetres(margins.left(), paper.YaziciDpiDikey);
    paper.YaziciUstBosluk = toMillimetres(margins.top(), paper.YaziciDpiYatay);
    paper.copyPrinterResolution();
}

} // namespace

QStringList printerNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    // The PDF entry is appended only once; a system printer with that name keeps its place in the
    // list.
    if (!names.contains(builtInPdf()))
        names.append(builtInPdf());
    return names;
}

QString defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

std::optional<QString> printerDriverName(const QString& name)
{
    if (isSystemPrinter(name))
        return QPrinterInfo::printerInfo(name).makeAndModel();
    if (name == builtInPdf())
        return QStringLiteral("Kalvora PDF");
    return std::nullopt;
}

void bindPrinterName(PaperOptions& paper, const QString& name)
{
    const std::optional<QString> driver = printerDriverName(name);
    paper.printerDriverLookup = {};
    if (!driver) {
        // A name with no driver binds VirtualPrinter at 300 x 300 dpi instead of the name itself.
        paper.setYaziciAdi(QString::fromUtf16(VirtualPrinter));
        paper.setDpiX(300);
        paper.setDpiY(300);
        return;
    }
    paper.setYaziciAdi(name);
    paper.setYaziciDriver(*driver);
}

std::unique_ptr<QPrinter> CapturePrinterSettings(BlockDocument& document, CaptureVariant variant,
                                                 const PrintTarget& target)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PaperOptions& paper = document.Paper();
    setUp(*printer, paper, target);
    useDesignSettings(document, *printer, target);
    readCapabilities(*printer, paper, variant);
    // The settings variant still writes everything into the options and the design, and only then
    // drops the printer.
    if (variant == CaptureVariant::Settings)
        return nullptr;
    return printer;
}

void CaptureStartupPrinter(BlockDocument& document)
{
    PaperOptions& paper = document.Paper();
    // Clearing the stored record makes the capture below start from the default printer's own
    // settings.
    document.PrinterDevMode.clear();
    const QString name = defaultPrinterName();
    if (name.isEmpty()) {
        // These agree with each other: 210 x 297 mm at 600 dpi is 4960.6 x 7015.7 dots, rounded to
        // 4961 x 7016.
        paper.YaziciDpiDikey = paper.YaziciDpiYatay = 600;
        paper.YaziciWith = 210;
        paper.YaziciHeight = 297;
        paper.OnizlePageWidth = 4961;
        paper.OnizlePageHeigh = 7016;
        paper.YaziciSolBosluk = paper.YaziciUstBosluk = 0;
        paper.copyPrinterResolution();
        return;
    }
    // The capture goes to the default printer itself, with no PDF file; binding the name
    // afterwards sets the driver on the options.
    CapturePrinterSettings(document, CaptureVariant::Settings, {name, {}});
    bindPrinterName(paper, name);
}

} // namespace kalvora::print
