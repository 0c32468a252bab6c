/*
 * Writes a finished wizard choice into a document: first the sheet into its paper options, then
 * the device settings, the printer binding and the capture of the printer's settings.
 */
#include "designer/newlabel/NewLabelChoice.h"

#include "model/document/BlockDocument.h"
#include "print/PrinterBinding.h"

#include <QPrinter>

namespace kalvora::app {

namespace {

void applySheet(PaperOptions& paper, const NewLabelChoice& choice)
{
    const surface::SheetGrid& g = choice.grid;
    paper.Width = g.EtiketGenislik;
    paper.Height = g.EtiketYukseklik;
    // The sheet size is narrowed to float for the paper's full-sheet fields.
    paper.TamSayfaGenislik = float(g.SayfaGenislik);
    paper.TamSayfaYukseklik = float(g.SayfaYukseklik);
    paper.EtiketSatir = g.Satir;
    paper.EtiketSutun = g.Sutun;
    paper.EtiketYatayAralik = g.YarayAralik;
    paper.EtiketDikeyAralik = g.DikeyAralik;
    // Margins are kept as given: a catalogue stock's 7.479 mm rounded to 7 would shift every
    // cell of the sheet by half a millimetre.
    paper.SolBosluk = g.SolBosluk;
    paper.UstBosluk = g.UstBosluk;
    paper.EtiketSayisi = choice.etiketSayisi;
    paper.EtiketTekrarSayisi = choice.tekrarSayisi;
    // `landscape` maps to aYatay; otherwise the direction is aDikey.
    paper.Yon = choice.landscape ? TYon::aYatay : TYon::aDikey;
    paper.SayfaAdi = choice.etiketAdi;
}

} // namespace

void applyNewLabelChoice(BlockDocument& document, const NewLabelChoice& choice)
{
    applySheet(document.Paper(), choice);
    // The device settings are set first; then the printer name is bound and its settings are
    // captured for the choice's printer.
    document.setAl(choice.deviceSettings);
    print::bindPrinterName(document.Paper(), choice.printer);
    print::CapturePrinterSettings(document, print::CaptureVariant::Settings, {choice.printer, {}});
}

} // namespace kalvora::app
