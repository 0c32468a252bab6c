#pragma once

#include "surface/sheet/SheetGeometry.h"

#include <QByteArray>
#include <QString>

namespace kalvora {
class BlockDocument;
}

namespace kalvora::app {

// What the new-label wizard hands to the new-label command: the starting design, the printer
// and its device settings, and the custom sheet as its picture holds it (turned when `landscape`).
struct NewLabelChoice {
    QString existingDesign;    // empty: a blank label
    QString printer;           // the selected entry of the printer list
    QByteArray deviceSettings; // our settings record for the printer; empty: its defaults
    surface::SheetGrid grid;
    int etiketSayisi = 12;
    int tekrarSayisi = 1;
    bool landscape = false;
    QString etiketAdi = QStringLiteral("İsimsiz");
};

// The sheet and the printer of the choice into the document: label and sheet size, rows and
// columns, gaps, margins, counts, direction and name; then the printer is bound with the
// wizard's device settings and its capabilities read.
void applyNewLabelChoice(BlockDocument& document, const NewLabelChoice& choice);

} // namespace kalvora::app
