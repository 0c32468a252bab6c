#pragma once

// The entry lists of the 2D barcode dialogs, each in the order of the value it sets: the entry's
// index is the stored value (the enum's ordinal, or the Data Matrix size number).

#include <QStringList>

namespace kalvora::dialogs::entries {

// "pfAuto", the 24 square sizes, the 6 rectangular ones: size numbers 0 (automatic) to 30.
const QStringList& dataMatrixSizes();
// BarkodDatamatrix's Mode (enumMode).
const QStringList& dataMatrixModes();
// Gs1Datamatrix's Mode (TpsDataMatrixEncoding), Fnc1GirisTipi and Fnc1Tipi.
const QStringList& gs1Encodings();
const QStringList& fnc1InputTypes();
const QStringList& fnc1Types();
// qrcode's Level and Mode.
const QStringList& qrLevels();
const QStringList& qrModes();
// BarkodPDF417's Hata, Mode and Kind.
const QStringList& pdf417ErrorLevels();
const QStringList& pdf417Modes();
const QStringList& pdf417Kinds();

} // namespace kalvora::dialogs::entries
