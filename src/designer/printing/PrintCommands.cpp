/*
 * Carries out the designer's print and preview commands: ShowPrintDialog collects the choices and
 * hands over to PrintDocument or ShowPreview. Each of these opens the design's data, locks the
 * editor and runs the label walk under a status window. PrintCommandHooks carries what lies
 * outside the run (status bar, editor lock, repaint, folders, PDF file, settings path), and each
 * callable hook is checked before it is called. Run failures arrive as print::RunError and go
 * either to the verification panel or to an error box, and the status window's tag serves as the
 * stop flag that the walk polls.
 */
#include "designer/printing/PrintCommands.h"

#include "designer/preview/PreviewRun.h"
#include "designer/preview/PreviewWindow.h"
#include "designer/printing/PrintChoices.h"
#include "designer/printing/PrintDialog.h"
#include "designer/printing/StatusWindow.h"
#include "designer/printing/VerifyResultPanel.h"
#include "model/document/BlockDocument.h"
#include "data/DataSet.h"
#include "print/UserSettingsFile.h"
#include "print/LabelData.h"
#include "print/PrintRun.h"
#include "print/PrinterBinding.h"
#include "print/RunError.h"
#include "print/RunMessages.h"
#include "print/RunScope.h"
#include "print/verify/VerifyMessages.h"
#include "print/log/LoggedRun.h"
#include "print/log/PrintLogMessages.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>

#include <algorithm>
#include <optional>

namespace kalvora::app {

namespace {

void showError(QWidget* parent, QString text)
{
    // Run messages may break lines with \r; these become \n for the box.
    text.replace(u'\r', u'\n');
    QMessageBox::critical(parent, QStringLiteral("Hata"), text);
}

void showStatus(const PrintCommandHooks& hooks, const BlockDocument& document)
{
    if (hooks.showStatus)
        hooks.showStatus(printerStatusText(document.Paper()));
}

// The editor stays disabled while a run or the preview window is active.
class EditorLock {
public:
    // The editor is disabled on construction and enabled again in the destructor, so every return
    // or exception after the lock restores it. m_hooks is a reference, so the hooks must outlive
    // the lock.
    explicit EditorLock(const PrintCommandHooks& hooks) : m_hooks(hooks) { set(false); }
    ~EditorLock() { set(true); }

private:
    void set(bool enabled) const
    {
        if (m_hooks.setEditorEnabled)
            m_hooks.setEditorEnabled(enabled);
    }
    const PrintCommandHooks& m_hooks;
};

bool openData(BlockDocument& document, data::DataSet& data, const PrintCommandHooks& hooks, QWidget* parent)
{
    data.baseFolder = hooks.designFolder;
    QString message;
    // When opening fails, the message from OpenLabelData is shown and the command stops.
    if (print::OpenLabelData(document.Paper(), data, &message))
        return true;
    showError(parent, message);
    return false;
}

// DEGERGIR's box; a cancelled box gives the default.
script::PromptHook promptHook(QWidget* parent)
{
    return [parent](const QString& caption, const QString& prompt, const QString& defaultText) {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, defaultText, &ok);
        return ok ? text : defaultText;
    };
}

// The design's printer; the built-in PDF printer writes to a file the user names.
std::optional<print::PrintTarget> chooseTarget(const BlockDocument& document, const PrintCommandHooks& hooks,
                                               QWidget* parent)
{
    // A PDF file given in the hooks takes priority over the design's printer and skips the file
    // dialog.
    if (!hooks.pdfFile.isEmpty())
        return print::PrintTarget{QString::fromUtf16(print::BuiltInPdfPrinter), hooks.pdfFile};
    const QString printer = document.Paper().YaziciAdi();
    // The design's printer counts as the built-in PDF printer only when no installed printer has
    // the same name; an installed printer of that name prints normally.
    const bool builtInPdf = printer == QString::fromUtf16(print::BuiltInPdfPrinter)
                            && !QPrinterInfo::availablePrinterNames().contains(printer);
    if (!builtInPdf)
        return print::PrintTarget{printer, {}};
    const QString file = QFileDialog::getSaveFileName(parent, QString::fromUtf16(PdfFileCaption), hooks.designFolder,
                                                      QString::fromUtf16(PdfFileFilter));
    // Cancelling the file dialog cancels the print, and PrintDocument returns false.
    if (file.isEmpty())
        return std::nullopt;
    return print::PrintTarget{printer, file};
}

// The verification panel when a problem would stop a print.
void showVerifyResult(QWidget* parent, const QString& outcome, const std::vector<print::VerifyProblem>& problems)
{
    // When no problem would stop printing, no panel is shown.
    if (std::none_of(problems.begin(), problems.end(), [](const auto& p) { return p.stops; }))
        return;
    VerifyResultPanel panel(QString(outcome).replace(u'\r', u'\n'), problems, parent);
    panel.exec();
}

} // namespace

bool ShowPrintDialog(BlockDocument& document, QWidget* parent, const PrintCommandHooks& hooks)
{
    print::LinkBlocksToPaper(document);
    Tyazdir dialog(document, print::printerNames(), parent);
    const int result = dialog.exec();
    // Print and Preview both write the choices back before running, so the run uses them; a
    // cancelled dialog leaves the paper options as they were.
    const bool chosen = result == Tyazdir::Print || result == Tyazdir::Preview;
    if (chosen)
        writeBackChoices(document.Paper(), dialog.choices());
    // The dialog's verify choice goes into a copy of the hooks, so the caller's hooks stay
    // unchanged.
    PrintCommandHooks run = hooks;
    run.verify = dialog.choices().verify;
    if (result == Tyazdir::Print)
        PrintDocument(document, parent, run);
    else if (result == Tyazdir::Preview)
        ShowPreview(document, parent, run);
    // The status text and the repaint follow every outcome, cancel included.
    showStatus(hooks, document);
    if (hooks.repaint)
        hooks.repaint();
    return chosen;
}

bool PrintDocument(BlockDocument& document, QWidget* parent, const PrintCommandHooks& hooks)
{
    showStatus(hooks, document);
    if (hooks.resetView)
        hooks.resetView();
    data::DataSet data;
    if (!openData(document, data, hooks, parent))
        return false;
    const std::optional<print::PrintTarget> target = chooseTarget(document, hooks, parent);
    if (!target)
        return false;
    // The lock is taken only once the data and the target are settled, so the early returns above
    // never disable the editor.
    EditorLock lock(hooks);
    Tgosteronizleme status(parent);
    status.showCentred();
    VerifyProblemList found;
    print::RunHooks run;
    run.prompt = promptHook(parent);
    run.verify = hooks.verify;
    run.problems = found.hook();
    run.progress = [&status](const print::RunProgress& p) {
        status.setStatus(print::statusText(p.labelNo, p.page));
        status.refresh();
    };
    // An empty settingsFile means the user's own settings file; it also gives the location of the
    // print log.
    const QString settings = hooks.settingsFile.isEmpty() ? print::userSettingsFile() : hooks.settingsFile;
    print::LoggedRunResult result;
    try {
        // Data is passed only when the design uses a data set (DataKullan); otherwise the opened
        // set goes unused.
        result = print::PrintAndLog(document, *target, document.Paper().DataKullan ? &data : nullptr, run,
                                    {hooks.designPath, hooks.reprint}, print::PrintLogLocation::fromSettings(settings),
                                    [&status] { return status.tag() == 1; });
    } catch (const print::RunError& e) {
        // The status window is hidden before any box appears. A verification failure shows the
        // collected problems, but only when one of them stops printing; any other failure shows
        // its message.
        status.hide();
        if (e.verification)
            showVerifyResult(parent, e.message, found.problems);
        else
            showError(parent, e.message);
        return false;
    }
    status.hide();
    // A failed log write only warns, and the result still depends on the tag alone.
    if (!result.logError.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("Uyarı"),
                             QString::fromUtf16(print::LogFailedMessage).arg(result.logError));
    // Returns true only for tag 0; a tag of 1, the stop request, gives false.
    return status.tag() == 0;
}

void ShowPreview(BlockDocument& document, QWidget* parent, const PrintCommandHooks& hooks)
{
    print::LinkBlocksToPaper(document);
    data::DataSet data;
    // A design with no blocks under the root previews nothing, and the short-circuit skips opening
    // its data.
    if (document.root().childCount() == 0 || !openData(document, data, hooks, parent))
        return;
    // Unlike printing, this command does not show the status window here, because walkPreview
    // shows and hides it.
    EditorLock lock(hooks);
    Tgosteronizleme status(parent);
    std::vector<QPicture> pages;
    VerifyProblemList found;
    try {
        pages = walkPreview(document, document.Paper().DataKullan ? &data : nullptr, status, promptHook(parent),
                            {hooks.verify, found.hook()});
    } catch (const print::RunError& e) {
        showError(parent, e.message);
        return;
    }
    // After a walk that succeeded, the panel opens with the problem count only if some problem
    // would stop a print.
    showVerifyResult(parent, QString::fromUtf16(print::VerifyPreviewOutcome).arg(found.problems.size()),
                     found.problems);
    const PaperOptions& paper = document.Paper();
    // The window gets the full sheet size in millimetres; exec blocks until the window closes, and
    // the editor stays locked until then.
    Tonizleme window(std::move(pages), {paper.TamSayfaGenislik, paper.TamSayfaYukseklik}, parent);
    window.exec();
}

} // namespace kalvora::app
