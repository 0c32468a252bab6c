#pragma once

#include "print/PrinterCalibration.h"

#include <QDialog>

class QDoubleSpinBox;
class QPushButton;

namespace kalvora::app {

// "Kalibrasyon": the offsets (mm) and scales (%) by which a print run corrects a printer's
// pages. It shows `calibration` and gives the edited values back; storing them is the caller's.
class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(const QString& printer, const print::PrinterCalibration& calibration, QWidget* parent = nullptr);

    print::PrinterCalibration calibration() const;

    QDoubleSpinBox* offsetXSpin() const { return m_offsetX; }
    QDoubleSpinBox* offsetYSpin() const { return m_offsetY; }
    QDoubleSpinBox* scaleXSpin() const { return m_scaleX; }
    QDoubleSpinBox* scaleYSpin() const { return m_scaleY; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QDoubleSpinBox* offsetSpin(double value);
    QDoubleSpinBox* scaleSpin(double value);

    QDoubleSpinBox* m_offsetX;
    QDoubleSpinBox* m_offsetY;
    QDoubleSpinBox* m_scaleX;
    QDoubleSpinBox* m_scaleY;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// The calibration of `printer` from the user's settings in the dialog; "Tamam" stores it back.
void editPrinterCalibration(const QString& printer, QWidget* parent);

} // namespace kalvora::app
