#pragma once

#include <QString>
#include <QStringList>

namespace kalvora {
class PaperOptions;
}

namespace kalvora::app {

// What the print dialog collected when the user chose to print or preview.
struct PrintChoices {
    int startRow = 1; // the sheet picture's start cell
    int startColumn = 1;
    int labelCount = 1;        // the label-count spin
    QString printer;           // the selected printer name
    int pictureLabelCount = 1; // the sheet picture's count and repeat values
    int pictureRepeatCount = 1;
    QString repeatField; // empty for the list's first, empty entry
    bool verify = true;  // check the barcodes before they print
};

// Writes the choices into the options, in this order: start cell, label count from the spin,
// printer, label count and repeat count from the sheet picture, repeat field, printer again.
// The picture's values come last, so they decide when they differ from the spin.
void writeBackChoices(PaperOptions& paper, const PrintChoices& choices);

// The entry of the printer list selected for a design: its own printer when listed, else the
// first entry; -1 for an empty list.
int printerIndex(const QStringList& printers, const QString& stored);

// The repeat-field list: an empty first entry, then the design's field names.
QStringList repeatFieldEntries(const QStringList& fields);
// The entry equal to the design's repeat field (the empty first one for none); -1 when absent.
int repeatFieldIndex(const QStringList& entries, const QString& stored);

// Status-bar panel 0 after a print command: "Yazıcı: %s (%dx%d)" with the printer name and its
// horizontal and vertical resolution.
QString printerStatusText(const PaperOptions& paper);

} // namespace kalvora::app
