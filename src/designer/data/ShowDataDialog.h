#pragma once

#include "designer/data/WizardHook.h"

#include <QString>

namespace kalvora::app {

// What "Veri Bağlantısı", "Veriler" and the field tree's hint need from the main window.
struct DataDialogHooks {
    QString designFolder;               // relative data files are read against it
    ConnectionWizard wizard;            // may be empty
    std::function<void()> beforeChange; // takes the undo step before the design changes
    std::function<void(QWidget*, const QString&)> showError;
};

// Opens the design's source; when it opens, shows "Veritabanı" and on "&Tamam" stores the choice
// into the design. When it does not open, a design that had a query shows the driver's message,
// and the wizard (if any) is offered; after it finishes the source is tried once more. True when
// the design's data settings changed.
bool ShowDataDialog(QWidget* parent, PaperOptions& paper, const DataDialogHooks& hooks);

} // namespace kalvora::app
