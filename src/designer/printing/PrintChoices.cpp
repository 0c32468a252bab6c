/*
 * Moves the print dialog's choices into the paper options, picks the entries that the dialog's
 * printer and repeat-field lists select, and builds the printer status text.
 */
#include "designer/printing/PrintChoices.h"

#include "model/document/PaperOptions.h"
#include "print/PrinterBinding.h"

namespace kalvora::app {

void writeBackChoices(PaperOptions& paper, const PrintChoices& choices)
{
    paper.BaslangicSatir = choices.startRow;
    paper.BaslangicSutun = choices.startColumn;
    paper.EtiketSayisi = choices.labelCount;
    // bindPrinterName is given the paper options and the chosen printer name.
    print::bindPrinterName(paper, choices.printer);
    paper.EtiketSayisi = choices.pictureLabelCount;
    paper.EtiketTekrarSayisi = choices.pictureRepeatCount;
    paper.EtiketTekrarAlani = choices.repeatField;
    print::bindPrinterName(paper, choices.printer);
}

int printerIndex(const QStringList& printers, const QString& stored)
{
    if (printers.isEmpty())
        return -1;
    const qsizetype i = printers.indexOf(stored);
    return i >= 0 ? int(i) : 0;
}

QStringList repeatFieldEntries(const QStringList& fields)
{
    // Putting an empty string first makes index 0 stand for no repeat field, so an empty stored
    // name selects it.
    return QStringList{QString()} + fields;
}

int repeatFieldIndex(const QStringList& entries, const QString& stored)
{
    return int(entries.indexOf(stored));
}

QString printerStatusText(const PaperOptions& paper)
{
    // The resolutions show as horizontal x vertical, as in "Yazıcı: name (300x300)".
    return QStringLiteral("Yazıcı: %1 (%2x%3)").arg(paper.YaziciAdi()).arg(paper.DpiX()).arg(paper.DpiY());
}

} // namespace kalvora::app
