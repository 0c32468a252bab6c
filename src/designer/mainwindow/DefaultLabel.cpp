/*
 * Builds the blank document a new label starts from, with paper size, sheet grid, gaps and margins
 * set to fixed millimetre values.
 */
#include "designer/mainwindow/DefaultLabel.h"

#include "model/document/BlockDocument.h"

namespace kalvora::app {

std::unique_ptr<BlockDocument> makeDefaultLabel()
{
    auto document = std::make_unique<BlockDocument>();
    document->setUnitType(UnitType::Millimeter);
    PaperOptions& paper = document->Paper();
    paper.setOrientation(PaperOrientation::Portrait);
    paper.setKind(PaperKind::Custom);
    paper.Width = 80;
    paper.Height = 40;
    paper.TamSayfaGenislik = 210;
    paper.TamSayfaYukseklik = 297;
    // The grid fits the sheet: two columns take 15 + 80 + 4 + 80 = 179 of 210 mm, and six rows
    // take 15 + 6 × 40 + 5 × 4 = 275 of 297 mm.
    paper.EtiketSatir = 6;
    paper.EtiketSutun = 2;
    paper.EtiketYatayAralik = 4;
    paper.EtiketDikeyAralik = 4;
    paper.SolBosluk = 15;
    paper.UstBosluk = 15;
    paper.Yon = TYon::aDikey;
    return document;
}

} // namespace kalvora::app
