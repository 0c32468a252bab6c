#pragma once

#include <QByteArray>
#include <QList>
#include <QPrinter>
#include <QString>

#include <optional>

namespace kalvora::print {

// Our printer settings as a design keeps them in `Al`: the printer they were made for, its
// resolution, copies, duplex and colour mode, and the sheet it was told to use. A design made
// elsewhere may carry other bytes there; those are never read as settings and stay as they are.
struct PrinterSettings {
    QString printer;
    int resolution = 0; // dots per inch; 0 leaves the printer's own
    int copies = 1;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    int paperWidth = 0; // tenths of a millimetre; 0 when no sheet was set
    int paperLength = 0;
    // Lines of the record this version does not know, written back unchanged.
    QList<QByteArray> unknownLines;
};

// The record: a first line "Kalvora printer settings 1" and one "key=value" line per setting,
// values percent-encoded, all plain ASCII so that it survives the design file's text form.
QByteArray encodePrinterSettings(const PrinterSettings& settings);
// The settings of a record; nothing for bytes that are not one of our records.
std::optional<PrinterSettings> decodePrinterSettings(const QByteArray& bytes);

// The settings a printer has now.
PrinterSettings settingsOf(const QPrinter& printer, const QString& printerName);
// Gives the printer the record's resolution, copies, duplex and colour mode.
void applySettings(const PrinterSettings& settings, QPrinter& printer);

} // namespace kalvora::print
