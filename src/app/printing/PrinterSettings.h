#pragma once

#include <QString>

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

// The printer's own settings dialog for the design: starts from the printer's defaults when it
// is another printer than the design's or the design has no device settings yet; on
// confirmation binds the printer and reads its capabilities again.
void editPrinterProperties(BlockDocument& document, const QString& printer, QWidget* parent);

} // namespace kalvora::app
