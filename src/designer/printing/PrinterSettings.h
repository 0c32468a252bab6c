#pragma once

#include <QString>

#include <memory>

class QPrinter;

class QWidget;

namespace kalvora {
class BlockDocument;
}

namespace kalvora::app {

// YaziciAdi := the printer (a name that is no printer binds the virtual one).
void bindSelectedPrinter(BlockDocument& document, const QString& printer);

// Another printer for the design: it is bound, the design's device settings give way to the
// printer's defaults and its capabilities are read again. A printer that cannot be reached
// leaves what could be done.
void switchToPrinterDefaults(BlockDocument& document, const QString& printer);

// The printer's own settings dialog for the design: starts from the design's device settings,
// or from the printer's defaults when it is another printer than the design's or the design has
// none yet. On confirmation the edited settings become the design's (`Al`), the printer is bound
// and its capabilities are read again.
void editPrinterProperties(BlockDocument& document, const QString& printer, QWidget* parent);

// The two halves of editPrinterProperties around its dialog: the printer the dialog edits, set
// up from the design's settings when they were made for it ...
std::unique_ptr<QPrinter> devicePrinterFor(BlockDocument& document, const QString& printer);
// ... and the edited settings stored into `Al` (lines of the record this version does not know
// are kept), the printer bound and its capabilities read again.
void storeDeviceSettings(BlockDocument& document, const QString& printer, const QPrinter& device);

} // namespace kalvora::app
