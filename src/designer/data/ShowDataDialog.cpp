/*
 * Opens the data dialog for a design after checking that the design's source opens. When the
 * source does not open, it falls back to the connection wizard. The hooks supply the design
 * folder, the undo step, the error display and the wizard.
 */
#include "designer/data/ShowDataDialog.h"

#include "data/DataSet.h"
#include "designer/data/DataDialog.h"
#include "model/document/PaperOptions.h"
#include "print/LabelData.h"
#include "print/RunMessages.h"

namespace kalvora::app {

namespace {

bool sourceOpens(const PaperOptions& paper, const QString& folder, QString* error)
{
    // Only the base folder is set, so relative data files resolve against the design's folder.
    data::DataSet data;
    data.baseFolder = folder;
    return print::TestLabelData(paper, data, error);
}

// "Veritabanı" on a design whose source opens; true when confirmed and stored.
bool runDialog(QWidget* parent, PaperOptions& paper, const DataDialogHooks& hooks)
{
    Tveritabani2 dialog(paper, hooks.designFolder, hooks.wizard, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (hooks.beforeChange)
        hooks.beforeChange();
    storeChoice(paper, dialog.choice(), dialog.recordCount(), dialog.resultFields());
    return true;
}

} // namespace

bool ShowDataDialog(QWidget* parent, PaperOptions& paper, const DataDialogHooks& hooks)
{
    QString error;
    if (sourceOpens(paper, hooks.designFolder, &error))
        return runDialog(parent, paper, hooks);
    // The driver's message is shown only when the design had a non-blank query.
    if (!paper.SQL.lines.join(QString()).trimmed().isEmpty() && hooks.showError)
        hooks.showError(parent, QString::fromUtf16(print::NoDataSourceMessage) + error);
    if (!hooks.wizard)
        return false;
    if (hooks.beforeChange)
        hooks.beforeChange();
    if (!hooks.wizard(parent, paper))
        return false;
    // Once the wizard has changed the design, the result is true even if the dialog is then
    // cancelled or the source still fails to open.
    if (sourceOpens(paper, hooks.designFolder, &error))
        runDialog(parent, paper, hooks);
    return true;
}

} // namespace kalvora::app
