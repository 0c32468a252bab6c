#pragma once

#include "designer/printing/PrintChoices.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace kalvora {
class BlockDocument;
}
namespace kalvora::surface {
class TSayfaOzellikleri;
}

namespace kalvora::app {

// The print dialog "Yazdır-Önizleme": printer, label count, repeat count, repeat field, barcode
// verification (on) and the sheet picture with the start cell. It ends with 1 for "&Yazdır", 6 for "&Önizleme" and 2 for
// "&Vazgeç"; the caller writes the choices back.
class Tyazdir : public QDialog {
    Q_OBJECT
public:
    enum Result { Print = 1, Cancel = 2, Preview = 6 };

    // Filled from the document; `printers` are the names of the system's printers in its order.
    Tyazdir(BlockDocument& document, const QStringList& printers, QWidget* parent = nullptr);

    PrintChoices choices() const;
    QString selectedPrinter() const;

    QComboBox* printerList() const { return m_printers; }
    QSpinBox* labelCountSpin() const { return m_labelCount; }
    QSpinBox* repeatCountSpin() const { return m_repeatCount; }
    QComboBox* repeatFieldList() const { return m_repeatField; }
    QCheckBox* verifyCheck() const { return m_verify; }
    surface::TSayfaOzellikleri* sheetPicture() const { return m_sheet; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* previewButton() const { return m_preview; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* propertiesButton() const { return m_properties; }
    QPushButton* calibrationButton() const { return m_calibration; }

private:
    QWidget* makePrinterGroup();
    QWidget* makeCountsPanel();
    QWidget* makeButtonRow();
    void fill(const QStringList& printers);
    void fillSheetPicture();
    void printClicked();
    void previewClicked();
    void propertiesClicked();

    BlockDocument& m_document;
    QComboBox* m_printers = nullptr;
    QPushButton* m_properties = nullptr;
    QPushButton* m_calibration = nullptr;
    QSpinBox* m_labelCount = nullptr;
    QSpinBox* m_repeatCount = nullptr;
    QComboBox* m_repeatField = nullptr;
    QCheckBox* m_verify = nullptr;
    surface::TSayfaOzellikleri* m_sheet = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace kalvora::app
