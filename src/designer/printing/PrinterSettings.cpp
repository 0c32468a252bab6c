/*
 * Ties a chosen printer to the document. Helpers here bind the printer name into the paper
 * options, drop the stored device settings (`Al` and `PrinterDevMode`), capture the printer's
 * settings again, and convert a `QPrinter` setup to and from the encoded `Al` record.
 * `editPrinterProperties` runs `devicePrinterFor`, then the Qt print dialog, then
 * `storeDeviceSettings` on acceptance.
 */
#include "designer/printing/PrinterSettings.h"

#include "model/document/BlockDocument.h"
#include "print/PrinterBinding.h"
#include "print/PrinterSettingsRecord.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace kalvora::app {

namespace {

void dropDeviceSettings(BlockDocument& document)
{
    // `Al` and `PrinterDevMode` are always cleared together.
    document.setAl({});
    document.PrinterDevMode.clear();
}

void captureSettings(BlockDocument& document, const QString& printer)
{
    print::CapturePrinterSettings(document, print::CaptureVariant::Settings, {printer, {}});
}

} // namespace

void bindSelectedPrinter(BlockDocument& document, const QString& printer)
{
    print::bindPrinterName(document.Paper(), printer);
}

void switchToPrinterDefaults(BlockDocument& document, const QString& printer)
{
    bindSelectedPrinter(document, printer);
    dropDeviceSettings(document);
    captureSettings(document, printer);
}

std::unique_ptr<QPrinter> devicePrinterFor(BlockDocument& document, const QString& printer)
{
    // Stored settings are dropped when the printer differs from the one bound in the paper
    // options, or when `Al` is already empty.
    if (printer != document.Paper().YaziciAdi() || document.Al().isEmpty())
        dropDeviceSettings(document);
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A name that is not among the system's printers gets PDF output instead.
    if (QPrinterInfo::availablePrinterNames().contains(printer))
        device->setPrinterName(printer);
    else
        device->setOutputFormat(QPrinter::PdfFormat);
    // The decoded record is applied only when it names this same printer.
    if (const auto stored = print::decodePrinterSettings(document.Al()); stored && stored->printer == printer)
        print::applySettings(*stored, *device);
    return device;
}

void storeDeviceSettings(BlockDocument& document, const QString& printer, const QPrinter& device)
{
    print::PrinterSettings edited = print::settingsOf(device, printer);
    // Lines of the old record that the new one does not cover are carried over as `unknownLines`.
    if (const auto stored = print::decodePrinterSettings(document.Al()))
        edited.unknownLines = stored->unknownLines;
    document.setAl(print::encodePrinterSettings(edited));
    // Binding and capturing come after `setAl`, so the captured settings match the printer just
    // stored.
    bindSelectedPrinter(document, printer);
    captureSettings(document, printer);
}

void editPrinterProperties(BlockDocument& document, const QString& printer, QWidget* parent)
{
    const std::unique_ptr<QPrinter> device = devicePrinterFor(document, printer);
    QPrintDialog dialog(device.get(), parent);
    dialog.setWindowTitle(printer);
    // Of the dialog's options, only collating copies is offered.
    dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() == QDialog::Accepted)
        storeDeviceSettings(document, printer, *device);
}

} // namespace kalvora::app
