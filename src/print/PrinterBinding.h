#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace kalvora {
class BlockDocument;
class PaperOptions;
} // namespace kalvora

namespace kalvora::print {

// The printer that writes a PDF file; offered when the system has no printer of that name.
inline constexpr char16_t BuiltInPdfPrinter[] = u"PDF";
// The name a design binds when its printer cannot be bound.
inline constexpr char16_t VirtualPrinter[] = u"Sanal";

// The printers of the system (CUPS) in its order, then the built-in "PDF" unless the system
// has a printer called so.
QStringList printerNames();
// The system's default printer, or an empty text when there is none.
QString defaultPrinterName();
// The driver (make and model) of a printer; nothing for an unknown name.
std::optional<QString> printerDriverName(const QString& name);

// Binds a printer name to the options: YaziciAdi, the resolution copied into DpiX/DpiY and
// the driver name. A name that is no printer binds "Sanal" at 300 x 300 dpi.
void bindPrinterName(PaperOptions& paper, const QString& name);

// Where a run goes: a printer by name, or, with pdfFile set, a PDF file.
struct PrintTarget {
    QString printer;
    QString pdfFile;
};

enum class CaptureVariant { Print, Settings };

// Sets the printer up for the design: the sheet as a user-defined page size
// (TamSayfaGenislik x TamSayfaYukseklik mm, portrait), the device's unprintable margins, the
// design's device settings (PrinterDevMode: our settings record, taken from the printer when
// empty, applied when made for this printer, its sheet set to the design's; other bytes are
// kept and not read), and
// reads resolution, printable size, page size and offsets into the options (YaziciDpiDikey =
// horizontal, YaziciDpiYatay = vertical resolution; offsets in whole millimetres); then copies
// the resolution into DpiX/DpiY. The print variant returns the printer for the run; the
// settings variant returns null.
std::unique_ptr<QPrinter> CapturePrinterSettings(BlockDocument& document, CaptureVariant variant,
                                                 const PrintTarget& target);

// At start-up: binds the default printer, or, when the system has none, the fixed defaults
// (600 dpi, 210 x 297 mm, 4961 x 7016 dots, offsets 0).
void CaptureStartupPrinter(BlockDocument& document);

} // namespace kalvora::print
