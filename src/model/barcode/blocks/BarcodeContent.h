#pragma once

#include <QString>

namespace kalvora {

class Block;

// What a variable-data flag shows while the label is being designed.
enum class DesignContent {
    Sample,    // DataVeri shows EkranVeriText (the sample), Script shows ScriptText
    FieldName, // DataVeri shows "DATA." and the field name, Script shows ScriptText
    Fixed,     // DataVeri and Script both show "QRCODE"
    AllSample, // DataVeri and Script both show EkranVeriText
};

// The text a barcode block encodes at this paint, from its flags in the order DataVeri,
// Script, EkranVeri (a later flag that is set replaces the earlier result; none set gives the
// empty text). During a print run (PrintMode 1) DataVeri gives the display text of the field
// in the run's current record (empty when there is none) and Script the value of the
// expression (empty when it fails). A block without a document uses DesignContent::FieldName.
QString barcodeContent(const Block& block, DesignContent design);

} // namespace kalvora
