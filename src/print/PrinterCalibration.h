#pragma once

#include <QString>
#include <QTransform>

namespace kalvora::print {

// How far a printer misplaces what it prints, corrected on every page of a print run: positions
// in millimetres are scaled about the page origin, then shifted. The preview never applies it.
struct PrinterCalibration {
    double offsetX = 0; // millimetres, added to every horizontal position
    double offsetY = 0; // millimetres, added to every vertical position
    double scaleX = 1;
    double scaleY = 1;

    // Millimetres on the page to millimetres on the page: (x, y) -> (scaleX x + offsetX, scaleY y + offsetY).
    QTransform pageTransform() const;
    bool operator==(const PrinterCalibration&) const = default;
};

// The range a calibration may take: a printer further off than this needs repair, not numbers.
inline constexpr double MaxCalibrationOffset = 50; // millimetres either way
inline constexpr double MinCalibrationScale = 0.5;
inline constexpr double MaxCalibrationScale = 1.5;

// The calibration of a CUPS queue kept in the settings file, group "Kalibrasyon/QUEUE". A value
// that is missing, no number or out of range reads as its default (no correction).
PrinterCalibration readPrinterCalibration(const QString& settingsFile, const QString& queue);
void writePrinterCalibration(const QString& settingsFile, const QString& queue, const PrinterCalibration& calibration);

} // namespace kalvora::print
