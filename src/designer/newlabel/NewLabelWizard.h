#pragma once

#include "designer/newlabel/NewLabelChoice.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace kalvora {
class BlockDocument;
}

namespace kalvora::app {

class CustomSheetPage;
class PrinterPage;
class StartPage;
class StockPage;

// What the wizard needs from the window that shows it.
struct NewLabelWizardSetup {
    QString cataloguePath;  // the label-stock catalogue; empty when none was found
    QString designFolder;   // where "Seç" starts
    QStringList printers;   // the printer list, in order
    QString defaultPrinter; // selected at start; the first entry when it is not listed
    // The open dialog with preview; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& folder)> chooseDesign;
};

// The new label wizard "Yeni Etiket Sihirbazı": pages "Default" (blank or existing design),
// "Iki" (printer), "Uc" (catalogue stock) and "Bes" (custom sheet), stepped with "< &Geri" and
// "&İleri >" ("&Son" on the last page). Result 1 finished, 2 cancelled.
class Tyeni_etiket_sihirbazi : public QDialog {
    Q_OBJECT
public:
    enum Result { Finished = 1, Cancelled = 2 };

    explicit Tyeni_etiket_sihirbazi(NewLabelWizardSetup setup, QWidget* parent = nullptr);
    ~Tyeni_etiket_sihirbazi() override;

    StartPage& startPage() const { return *m_start; }
    PrinterPage& printerPage() const { return *m_printers; }
    StockPage& stockPage() const { return *m_stocks; }
    CustomSheetPage& customPage() const { return *m_custom; }
    QPushButton* vazgec() const { return m_cancel; }
    QPushButton* geri() const { return m_back; }
    QPushButton* ileri() const { return m_next; }
    int currentPage() const;

    // The starting design, the printer with its device settings and the custom sheet.
    NewLabelChoice choice() const;
    // The selected printer's sheet in millimetres, as its device settings give it.
    QSizeF measurePrinterSheet();

private:
    QWidget* makeBanner();
    void step(int by);
    void showPage(int index);
    void leaveStockPage();
    void chooseExistingDesign();
    void printerClicked();
    void editPrinterProperties();

    NewLabelWizardSetup m_setup;
    // Holds the selected printer's device settings (`Al`) for the printer settings dialog.
    std::unique_ptr<BlockDocument> m_deviceSettings;
    QString m_existingDesign;
    QStackedWidget* m_pages = nullptr;
    StartPage* m_start = nullptr;
    PrinterPage* m_printers = nullptr;
    StockPage* m_stocks = nullptr;
    CustomSheetPage* m_custom = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
};

// Shows the wizard modally; its choice when it was finished.
std::optional<NewLabelChoice> runNewLabelWizard(QWidget* parent, const NewLabelWizardSetup& setup);

} // namespace kalvora::app
