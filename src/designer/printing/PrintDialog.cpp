/*
 * Builds and runs the print dialog for one document. The constructor makes the printer group, the
 * counts panel, the sheet picture and the button row, then `fill` copies the document's paper
 * options into them. The label and repeat spin boxes are wired to the sheet picture, so the
 * picture follows every count change. Print and preview close the dialog with their result after
 * writing the selected printer into the document, and `choices()` then reads the final state of
 * the widgets. Properties and calibration act on the selected printer while the dialog stays open.
 */
#include "designer/printing/PrintDialog.h"

#include "designer/printing/CalibrationDialog.h"
#include "designer/printing/PrinterSettings.h"
#include "model/document/BlockDocument.h"
#include "print/verify/VerifyMessages.h"
#include "surface/sheet/SheetPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kalvora::app {

Tyazdir::Tyazdir(BlockDocument& document, const QStringList& printers, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_document(document)
{
    setWindowTitle(QStringLiteral("Yazdır-Önizleme"));
    // The sheet picture has to exist before `makeCountsPanel` runs, because that method connects
    // the spin boxes to `m_sheet`.
    m_sheet = new surface::TSayfaOzellikleri(this);
    m_sheet->setTipi(surface::TSekilType::stKoseli);
    m_sheet->setKose(5);
    // The shape and corner are set first, so the fixed size is taken from the finished shape's
    // size hint.
    m_sheet->setFixedSize(m_sheet->sizeHint());

    auto* left = new QVBoxLayout;
    left->addWidget(makePrinterGroup());
    left->addWidget(makeCountsPanel());
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    // Stretch 0 and top alignment keep the fixed-size picture at the top, and the left column
    // takes any extra width.
    body->addWidget(m_sheet, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(makeButtonRow());
    // `fill` runs last because it writes into widgets from all three builders, including `m_print`
    // and `m_repeatField`.
    fill(printers);
}

QWidget* Tyazdir::makePrinterGroup()
{
    auto* group = new QGroupBox(QStringLiteral(" Yazıcı "), this);
    m_printers = new QComboBox(group);
    // This keeps the combo box wide enough for about 22 characters of printer name, whatever the
    // names are.
    m_printers->setMinimumContentsLength(22);
    m_properties = new QPushButton(QStringLiteral("Ö&zellikleri"), group);
    m_calibration = new QPushButton(QStringLiteral("Kalibrasyon..."), group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_calibration);
    buttons->addWidget(m_properties);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("İsim "), group), 0, 0);
    grid->addWidget(m_printers, 0, 1);
    grid->addLayout(buttons, 1, 1);
    connect(m_properties, &QPushButton::clicked, this, &Tyazdir::propertiesClicked);
    // Calibration uses the printer selected in the combo box when the button is clicked, which may
    // differ from the one the document has bound.
    connect(m_calibration, &QPushButton::clicked, this, [this] { editPrinterCalibration(selectedPrinter(), this); });
    return group;
}

QWidget* Tyazdir::makeCountsPanel()
{
    auto* panel = new QWidget(this);
    m_labelCount = new QSpinBox(panel);
    // `QSpinBox` clamps a stored count that falls outside this range. For example, a document
    // holding 0 shows 1.
    m_labelCount->setRange(1, 100000);
    m_repeatCount = new QSpinBox(panel);
    m_repeatCount->setRange(1, 3000);
    m_repeatField = new QComboBox(panel);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Etiket Sayısı"), panel), 0, 0);
    grid->addWidget(m_labelCount, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Her Etikette Tekrarlanan Sayısı "), panel), 1, 0);
    grid->addWidget(m_repeatCount, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Veriden Okunacak Etiket Tekrar Alanı "), panel), 2, 0, 1, 2);
    grid->addWidget(m_repeatField, 3, 0, 1, 2);
    m_verify = new QCheckBox(QString::fromUtf16(print::VerifyOptionCaption), panel);
    m_verify->setAccessibleName(m_verify->text());
    // `fill` never touches this box, so verification starts on each time the dialog opens,
    // whatever the last run used.
    m_verify->setChecked(true);
    grid->addWidget(m_verify, 4, 0, 1, 2);
    // Each spin change is passed on to the picture, so the picture's counts, which `choices()`
    // reads as `pictureLabelCount` and `pictureRepeatCount`, follow the spin boxes.
    connect(m_labelCount, &QSpinBox::valueChanged, m_sheet, &surface::TSayfaOzellikleri::setEtiketSayisi);
    connect(m_repeatCount, &QSpinBox::valueChanged, m_sheet, &surface::TSayfaOzellikleri::setTekrarSayisi);
    return panel;
}

QWidget* Tyazdir::makeButtonRow()
{
    auto* row = new QWidget(this);
    m_print = new QPushButton(QStringLiteral("&Yazdır"), row);
    m_preview = new QPushButton(QStringLiteral("&Önizleme"), row);
    m_cancel = new QPushButton(QStringLiteral("&Vazgeç"), row);
    // Being the default button, Yazdır is triggered by Enter.
    m_print->setDefault(true);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_print);
    layout->addWidget(m_preview);
    layout->addWidget(m_cancel);
    connect(m_print, &QPushButton::clicked, this, &Tyazdir::printClicked);
    connect(m_preview, &QPushButton::clicked, this, &Tyazdir::previewClicked);
    // Cancel ends the dialog with 2 and writes nothing. Print and preview go through handlers that
    // write the printer into the document first.
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
    return row;
}

void Tyazdir::fill(const QStringList& printers)
{
    const PaperOptions& paper = m_document.Paper();
    m_printers->addItems(printers);
    // The combo box starts at the index `printerIndex` gives for the printer name stored in the
    // paper options.
    m_printers->setCurrentIndex(printerIndex(printers, paper.YaziciAdi()));
    // With no printers the Yazdır button is disabled, but the preview stays available.
    m_print->setEnabled(!printers.isEmpty());
    fillSheetPicture();
    const QStringList entries = repeatFieldEntries(paper.Alanlar.lines);
    m_repeatField->addItems(entries);
    m_repeatField->setCurrentIndex(repeatFieldIndex(entries, paper.EtiketTekrarAlani));
    // The two controls are exclusive. With `DataKullan` set, the repeat field can be edited and
    // the label count is locked; otherwise it is the other way round.
    m_repeatField->setEnabled(paper.DataKullan);
    m_labelCount->setValue(paper.EtiketSayisi);
    m_labelCount->setEnabled(!paper.DataKullan);
    m_repeatCount->setValue(paper.EtiketTekrarSayisi);
}

// This copies the sheet geometry, the counts and the start cell into the picture. The start cell
// the user picks there is read back by `choices()`.
void Tyazdir::fillSheetPicture()
{
    const PaperOptions& paper = m_document.Paper();
    m_sheet->setEtiketGenislik(paper.Width);
    m_sheet->setEtiketYukseklik(paper.Height);
    m_sheet->setYarayAralik(paper.EtiketYatayAralik);
    m_sheet->setDikeyAralik(paper.EtiketDikeyAralik);
    m_sheet->setSolBosluk(paper.SolBosluk);
    m_sheet->setUstBosluk(paper.UstBosluk);
    m_sheet->setSatir(paper.EtiketSatir);
    m_sheet->setSutun(paper.EtiketSutun);
    m_sheet->setSayfaGenislik(paper.TamSayfaGenislik);
    m_sheet->setSayfaYukseklik(paper.TamSayfaYukseklik);
    m_sheet->setEtiketSayisi(paper.EtiketSayisi);
    m_sheet->setTekrarSayisi(paper.EtiketTekrarSayisi);
    m_sheet->setBaslangicSatir(paper.BaslangicSatir);
    m_sheet->setBaslangicSutun(paper.BaslangicSutun);
}

QString Tyazdir::selectedPrinter() const
{
    return m_printers->currentText();
}

// The start cell and the picture counts come from the sheet picture, while the label count,
// printer, repeat field and verification come from their own controls.
PrintChoices Tyazdir::choices() const
{
    PrintChoices c;
    c.startRow = m_sheet->BaslangicSatir();
    c.startColumn = m_sheet->BaslangicSutun();
    c.labelCount = m_labelCount->value();
    c.printer = selectedPrinter();
    c.pictureLabelCount = m_sheet->EtiketSayisi();
    c.pictureRepeatCount = m_sheet->TekrarSayisi();
    c.repeatField = m_repeatField->currentText();
    c.verify = m_verify->isChecked();
    return c;
}

void Tyazdir::printClicked()
{
    // Print only binds the printer name, so the device settings already stored for the design stay
    // in place.
    bindSelectedPrinter(m_document, selectedPrinter());
    done(Print);
}

void Tyazdir::previewClicked()
{
    // Only a change of printer replaces the stored device settings with that printer's defaults.
    // Previewing on the same printer keeps them.
    if (selectedPrinter() != m_document.Paper().YaziciAdi())
        switchToPrinterDefaults(m_document, selectedPrinter());
    done(Preview);
}

void Tyazdir::propertiesClicked()
{
    // On confirmation the printer settings are written into the document at once, while this
    // dialog is still open.
    editPrinterProperties(m_document, selectedPrinter(), this);
}

} // namespace kalvora::app
