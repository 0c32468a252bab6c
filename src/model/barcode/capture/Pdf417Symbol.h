#pragma once

#include "encoders/packresult/PackError.h"
#include "model/barcode/capture/DrawnSymbol.h"

#include <string>
#include <vector>

namespace kalvora {

class Block;

// A PDF417 symbol as layoutPdf417 lays its rows out on the block's printer dots: each row three
// modules high, a module `security` a whole number of dots wide, else the width shared evenly.
// MicroPDF417 (`micro`) has no reader here and keeps an empty reader name.
DrawnSymbol pdf417Symbol(const Block& block, const std::vector<std::string>& rows,
                         const encoders::pack::PackError& error, bool security, bool micro, const QString& value);

} // namespace kalvora
