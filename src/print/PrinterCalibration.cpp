/*
 * Stores and loads one printer queue's calibration in an INI settings file and turns it into a
 * page transform. Each queue has its own group, and the four values are written as plain number
 * text under fixed keys. Reading takes each value back only when it parses as a finite number
 * inside the bounds from the header. A damaged or hand-edited value therefore falls back to its
 * own default, while the other values still load.
 */
#include "print/PrinterCalibration.h"

#include <QSettings>

#include <cmath>

namespace kalvora::print {

namespace {

const QString OffsetXKey = QStringLiteral("KaydirmaX");
const QString OffsetYKey = QStringLiteral("KaydirmaY");
const QString ScaleXKey = QStringLiteral("OlcekX");
const QString ScaleYKey = QStringLiteral("OlcekY");

QString group(const QString& queue)
{
    return QStringLiteral("Kalibrasyon/") + queue;
}

// The value under `key` when it is a number within [low, high], else `fallback`.
double readBounded(const QSettings& settings, const QString& key, double low, double high, double fallback)
{
    bool ok = false;
    // Each value goes through toString, so text parses the same way QString::number wrote it; a
    // missing key gives empty text and ok stays false.
    const double value = settings.value(key).toString().toDouble(&ok);
    return ok && std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

} // namespace

QTransform PrinterCalibration::pageTransform() const
{
    // The QTransform arguments are (m11, m12, m21, m22, dx, dy), so scaling comes before the
    // shift: with scaleX 1.01 and offsetX 2, x = 100 maps to 103.
    return QTransform(scaleX, 0, 0, scaleY, offsetX, offsetY);
}

PrinterCalibration readPrinterCalibration(const QString& settingsFile, const QString& queue)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(group(queue));
    PrinterCalibration c;
    // Offsets fall back to 0 and scales to 1, so a queue with no stored group prints uncorrected.
    c.offsetX = readBounded(settings, OffsetXKey, -MaxCalibrationOffset, MaxCalibrationOffset, 0);
    c.offsetY = readBounded(settings, OffsetYKey, -MaxCalibrationOffset, MaxCalibrationOffset, 0);
    c.scaleX = readBounded(settings, ScaleXKey, MinCalibrationScale, MaxCalibrationScale, 1);
    c.scaleY = readBounded(settings, ScaleYKey, MinCalibrationScale, MaxCalibrationScale, 1);
    return c;
}

void writePrinterCalibration(const QString& settingsFile, const QString& queue, const PrinterCalibration& calibration)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(group(queue));
    settings.setValue(OffsetXKey, QString::number(calibration.offsetX));
    settings.setValue(OffsetYKey, QString::number(calibration.offsetY));
    settings.setValue(ScaleXKey, QString::number(calibration.scaleX));
    settings.setValue(ScaleYKey, QString::number(calibration.scaleY));
}

} // namespace kalvora::print
