/*
 * Prints part of a logged run again. The label range is planned from the log entry, and a change
 * in the design is reported as a warning. The design is then loaded from its logged path, a new
 * PDF file is asked for if the run went to PDF, and the result goes to `PrintDocument` with the
 * reprint plan in its hooks. A failed plan, a failed load or a cancelled file choice returns false
 * without printing.
 */
#include "designer/printing/ReprintCommand.h"

#include "designer/printing/PrintCommands.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"
#include "print/log/PrintLogEntry.h"
#include "print/log/Reprint.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace kalvora::app {

bool ReprintRun(const print::PrintLogEntry& entry, qint64 from, qint64 to, QWidget* parent, const QString& settingsFile)
{
    QString error;
    const auto reprint = print::planReprint(entry, from, to, &error);
    if (!reprint) {
        QMessageBox::critical(parent, QStringLiteral("Hata"), error);
        return false;
    }
    // The warning does not stop the reprint; it only informs.
    if (const QString warning = print::designChangeWarning(entry); !warning.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("Uyarı"), warning);
    BlockDocument document;
    try {
        fileformat::LoadFromTextFile(document, entry.designPath);
    } catch (const fileformat::ReadError& e) {
        QMessageBox::critical(parent, QStringLiteral("Hata"), e.message());
        return false;
    }
    PrintCommandHooks hooks;
    // A run that went to PDF needs a new file, chosen starting from the original file's folder.
    // Cancelling that choice ends the reprint.
    if (!entry.pdfFile.isEmpty()) {
        hooks.pdfFile =
            QFileDialog::getSaveFileName(parent, QString::fromUtf16(PdfFileCaption),
                                         QFileInfo(entry.pdfFile).absolutePath(), QString::fromUtf16(PdfFileFilter));
        if (hooks.pdfFile.isEmpty())
            return false;
    }
    // Relative data files are resolved against the folder of the logged design.
    hooks.designFolder = QFileInfo(entry.designPath).absolutePath();
    hooks.designPath = entry.designPath;
    // The pointer refers to the value inside `reprint`, which lives until `PrintDocument` returns.
    hooks.reprint = &*reprint;
    hooks.settingsFile = settingsFile;
    return PrintDocument(document, parent, hooks);
}

} // namespace kalvora::app
