#pragma once

#include "print/PrinterBinding.h"

namespace kalvora::print {

// Where a calibration page puts its crosses, in millimetres from the paper's top-left corner:
// 10 mm in from each corner (top left, top right, bottom left, bottom right), then the centre.
inline constexpr double CalibrationCrossInset = 10;

// Prints one calibration page to a system printer, or with pdfFile set, to a PDF file: a
// millimetre ruler along the top and the left edge, crosses at the known positions with their
// coordinates, and what to measure. The page is the printer's own page size (A4 for a PDF file),
// measured from the paper's edge, and printed without the printer's calibration, so that what
// the user measures is the error itself. A printer that is no system printer, or a job that
// cannot begin, comes out as RunError.
void printCalibrationPage(const PrintTarget& target);

} // namespace kalvora::print
