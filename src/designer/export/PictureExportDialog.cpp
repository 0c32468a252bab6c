/*
 * Collects where and how to export a picture: a file path typed or picked through a save dialog,
 * one of three resolutions, and a quality entry. The constructor builds every widget once, and
 * fileName and options only read them, so the caller shows the dialog and reads both after it
 * closes. options turns the radio choice and quality index into PictureOptions and falls back to
 * the screen resolution whenever the chosen one gives no usable number.
 */
#include "designer/export/PictureExportDialog.h"

#include "designer/export/ExportTexts.h"
#include "designer/dialogs/DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace kalvora::app {

namespace {

// The quality list; the entries from "QualityModeHigh" on draw smoothly except "SmoothingModeNone".
const char* const QualityModes[] = {"QualityModeDefault", "QualityModeLow", "QualityModeHigh", "SmoothingModeNone",
                                    "SmoothingModeAntiAlias"};
// Index of "QualityModeHigh", so a fresh dialog draws smoothly.
constexpr int DefaultQuality = 2;

// True only for indexes 2 and 4, "QualityModeHigh" and "SmoothingModeAntiAlias"; any other index,
// including -1 for an empty combo, gives false.
bool smoothFor(int index)
{
    return index == 2 || index == 4;
}

QRadioButton* radio(const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

Tresimkaydetform::Tresimkaydetform(int screenDpi, int printerDpi, QWidget* parent)
    : QDialog(parent), m_screenDpi(screenDpi), m_printerDpi(printerDpi)
{
    setObjectName(QStringLiteral("resimkaydetform"));
    setWindowTitle(QStringLiteral("Resim Kaydet"));
    m_file = new QLineEdit;
    m_file->setAccessibleName(QStringLiteral("Dosya"));
    auto* browseButton = new QPushButton(QStringLiteral("Gözat"));
    browseButton->setAccessibleName(QStringLiteral("Gözat"));
    connect(browseButton, &QPushButton::clicked, this, &Tresimkaydetform::browse);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browseButton);

    auto* resolution = new QGroupBox(QStringLiteral("Çözünürlük"));
    m_screen = radio(QStringLiteral("Ekran"));
    m_printer = radio(QStringLiteral("Yazıcı"));
    m_other = radio(QStringLiteral("Diğer"));
    m_screen->setChecked(true);
    m_otherDpi = new QLineEdit;
    m_otherDpi->setAccessibleName(QStringLiteral("Diğer Çözünürlük"));
    // Up to four digits and nothing else, so a typed resolution is at most 9999; an empty box is
    // allowed and makes options fall back.
    m_otherDpi->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), this));
    auto* resolutionRow = new QHBoxLayout(resolution);
    for (QWidget* w : std::initializer_list<QWidget*>{m_screen, m_printer, m_other, m_otherDpi})
        resolutionRow->addWidget(w);

    m_quality = new QComboBox;
    m_quality->setAccessibleName(QStringLiteral("Kalite"));
    for (const char* mode : QualityModes)
        m_quality->addItem(QLatin1String(mode));
    m_quality->setCurrentIndex(DefaultQuality);

    QDialogButtonBox* buttons = tamamVazgecButtons(*this);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Dosya"), fileRow);
    form->addRow(resolution);
    form->addRow(QStringLiteral("Kalite"), m_quality);
    form->addRow(buttons);
}

QString Tresimkaydetform::fileName() const
{
    return m_file->text().trimmed();
}

void Tresimkaydetform::setFileName(const QString& path)
{
    m_file->setText(path);
}

PictureOptions Tresimkaydetform::options() const
{
    PictureOptions options;
    options.smooth = smoothFor(m_quality->currentIndex());
    // Starts from the screen value and lets each later check override it: "Diğer" with "300" gives
    // 300, "Diğer" left empty fails toInt and keeps the screen value, and "Yazıcı" with printerDpi
    // 0 keeps it too.
    options.dpi = m_screenDpi;
    if (m_printer->isChecked() && m_printerDpi > 0)
        options.dpi = m_printerDpi;
    bool ok = false;
    const int typed = m_otherDpi->text().toInt(&ok);
    if (m_other->isChecked() && ok && typed > 0)
        options.dpi = typed;
    return options;
}

void Tresimkaydetform::browse()
{
    // Starts from the current trimmed path; a cancelled dialog returns an empty string, which
    // leaves the field as it was.
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Gözat"), fileName(), texts::PictureFilter);
    if (!path.isEmpty())
        setFileName(path);
}

} // namespace kalvora::app
