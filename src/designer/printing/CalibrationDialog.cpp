/*
 * Shows one printer's calibration in four spin boxes and converts between stored and shown values:
 * offsets stay in millimetres, while scales are stored as factors and shown in per cent. The
 * constructor's initialiser list creates the spin boxes from the given calibration, then places
 * them in a captioned form under a note naming the printer. calibration() reads the boxes back,
 * and editPrinterCalibration ties the dialog to the user's settings file, writing only when the
 * dialog is accepted.
 */
#include "designer/printing/CalibrationDialog.h"

#include "designer/mainwindow/ShellTexts.h"
#include "print/UserSettingsFile.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

// Gives the spin box the caption a person reads beside it.
QDoubleSpinBox* named(QDoubleSpinBox* spin, const QString& caption)
{
    // This sets only the name read by accessibility tools; the visible label comes from the form
    // row.
    spin->setAccessibleName(caption);
    return spin;
}

} // namespace

// The initialiser list can create the spin boxes with `this` as parent because the QDialog base is
// already built by then.
CalibrationDialog::CalibrationDialog(const QString& printer, const print::PrinterCalibration& calibration,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_offsetX(offsetSpin(calibration.offsetX)), m_offsetY(offsetSpin(calibration.offsetY)),
      m_scaleX(scaleSpin(calibration.scaleX)), m_scaleY(scaleSpin(calibration.scaleY))
{
    setWindowTitle(QStringLiteral("Kalibrasyon"));
    auto* form = new QFormLayout;
    const QString captions[] = {QStringLiteral("Yatay kaydırma (mm)"), QStringLiteral("Dikey kaydırma (mm)"),
                                QStringLiteral("Yatay ölçek (%)"), QStringLiteral("Dikey ölçek (%)")};
    QDoubleSpinBox* spins[] = {m_offsetX, m_offsetY, m_scaleX, m_scaleY};
    // captions and spins share their index order, so caption i labels spin i.
    for (int i = 0; i < 4; ++i)
        form->addRow(captions[i], named(spins[i], captions[i]));
    auto* note = new QLabel(
        QStringLiteral("Yazıcı: %1\nDeğerler yalnızca baskıya uygulanır, önizlemeye değil.").arg(printer), this);
    m_ok = new QPushButton(texts::Ok, this);
    m_cancel = new QPushButton(texts::Cancel, this);
    // As the default button, OK is triggered when Enter is pressed in a spin box.
    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QDoubleSpinBox* CalibrationDialog::offsetSpin(double value)
{
    auto* spin = new QDoubleSpinBox(this);
    // The range is symmetric around zero; setValue clamps a stored offset outside it to the nearer
    // bound.
    spin->setRange(-print::MaxCalibrationOffset, print::MaxCalibrationOffset);
    spin->setDecimals(2);
    spin->setSingleStep(0.1);
    spin->setValue(value);
    return spin;
}

// Scales are shown in per cent: 100 prints at the designed size.
QDoubleSpinBox* CalibrationDialog::scaleSpin(double value)
{
    auto* spin = new QDoubleSpinBox(this);
    spin->setRange(print::MinCalibrationScale * 100, print::MaxCalibrationScale * 100);
    spin->setDecimals(2);
    spin->setSingleStep(0.1);
    // A stored factor of 1.015 shows as 101.50; the bounds are multiplied by 100 too, so the clamp
    // matches the stored limits.
    spin->setValue(value * 100);
    return spin;
}

print::PrinterCalibration CalibrationDialog::calibration() const
{
    // Scales go back as factors, so 101.50 becomes 1.015; offsets pass through unchanged.
    return {m_offsetX->value(), m_offsetY->value(), m_scaleX->value() / 100, m_scaleY->value() / 100};
}

void editPrinterCalibration(const QString& printer, QWidget* parent)
{
    const QString settings = print::userSettingsFile();
    // The same settings path is used to read and to write; a cancelled dialog leaves the file
    // untouched.
    CalibrationDialog dialog(printer, print::readPrinterCalibration(settings, printer), parent);
    if (dialog.exec() == QDialog::Accepted)
        print::writePrinterCalibration(settings, printer, dialog.calibration());
}

} // namespace kalvora::app
