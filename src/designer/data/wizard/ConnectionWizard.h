#pragma once

#include "designer/data/wizard/WizardConnection.h"

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QPushButton;
class QStackedWidget;

namespace kalvora {
class PaperOptions;
}

namespace kalvora::app::wizard {

class DataPage;

// The connection wizard ("Veritabanı Bağlantısı Sihirbazı"): the page "Default" offers the kinds
// of source, each choice a list of pages ending in "Datalar"; finishing there writes the source
// into the design. Its own connection holds the source while it runs.
class Tyeni_database : public QDialog {
    Q_OBJECT
public:
    Tyeni_database(PaperOptions& paper, QWidget* parent = nullptr);

    QPushButton* nextButton() const { return m_next; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The "Default" page's choice with this caption.
    void choose(const QString& caption);
    QWidget* currentPage() const;
    template <class Page> Page* page(const QString& name) const { return findChild<Page*>(name); }
    const WizardConnection& connection() const { return m_connection; }

    void goNext();
    void goBack();

private:
    QWidget* defaultPage();
    void addPages();
    void showStep(int step);
    void finish();
    void takeTextRoute();

    PaperOptions& m_paper;
    WizardConnection m_connection;
    QStackedWidget* m_pages = nullptr;
    QButtonGroup* m_choices = nullptr;
    DataPage* m_data = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QStringList m_steps;
    int m_step = 0;
};

// Runs the wizard on the design's source; true when it finished and the source was written.
bool runConnectionWizard(QWidget* parent, PaperOptions& paper);

} // namespace kalvora::app::wizard

namespace kalvora::app {
using wizard::runConnectionWizard;
}
