/*
 * Binds a design to a printer and refreshes the device settings stored with it, either from the
 * printer's defaults or through Qt's page setup dialog. Clearing Al and PrinterDevMode before the
 * capture makes it start from the printer's defaults. Both public paths bind the printer name
 * before the capture.
 */
#include "app/printing/PrinterSettings.h"

#include "document/BlockDocument.h"
#include "printing/run/PrinterBinding.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kalvora::app {

namespace {

void dropDeviceSettings(BlockDocument& document)
{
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

void editPrinterProperties(BlockDocument& document, const QString& printer, QWidget* parent)
{
    // The settings are dropped before the dialog opens, so a cancelled dialog still leaves them
    // cleared.
    if (printer != document.Paper().YaziciAdi() || document.Al().isEmpty())
        dropDeviceSettings(document);
    QPrinter device(QPrinter::HighResolution);
    // A name that Qt does not list opens the dialog on a PDF device instead, so the dialog can
    // still be shown.
    if (QPrinterInfo::availablePrinterNames().contains(printer))
        device.setPrinterName(printer);
    else
        device.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog dialog(&device, parent);
    dialog.setWindowTitle(printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    bindSelectedPrinter(document, printer);
    captureSettings(document, printer);
}

} // namespace kalvora::app
