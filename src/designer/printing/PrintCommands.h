#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kalvora {
class BlockDocument;
}

namespace kalvora::print {
struct Reprint;
}

namespace kalvora::app {

// The file dialog asking where the built-in PDF printer writes.
inline constexpr char16_t PdfFileCaption[] = u"PDF Dosyası";
inline constexpr char16_t PdfFileFilter[] = u"PDF (*.pdf)";

// What the print commands need from the window that runs them; every member may stay empty.
struct PrintCommandHooks {
    QString designFolder;                           // relative data files are read against it
    std::function<void(const QString&)> showStatus; // status-bar panel 0
    std::function<void()> resetView;                // the view's ResetView, before a print run
    std::function<void()> repaint;                  // the editor, after the print dialog
    std::function<void(bool)> setEditorEnabled;     // off while a run or the preview is active
    bool verify = true;                             // barcodes checked before they print
    QString designPath;                             // the design's file, for the print log
    const print::Reprint* reprint = nullptr;        // print these labels of a logged run instead
    QString pdfFile;                                // write this PDF file instead of printing
    QString settingsFile;                           // names the print log; the user's when empty
};

// The print dialog for the document (its blocks linked to the options first). "&Yazdır" and
// "&Önizleme" write the choices into the options and then print or preview; "&Vazgeç" leaves
// the document as it was. Afterwards status panel 0 names the printer and its resolution and
// the editor is repainted. True when the choices were written back.
bool ShowPrintDialog(BlockDocument& document, QWidget* parent, const PrintCommandHooks& hooks = {});

// Prints the document with the settings it holds, showing the progress in the status window.
// A data source that cannot be opened or an error in the run is reported in a message box.
// When the printer is the built-in "PDF" one, asks for the file to write. A label whose
// barcodes fail verification stops the run; the problems are shown in the verification panel.
// Closing the status window cancels the run after the label being drawn. The run goes into the
// print log (a log that cannot be written is reported after the run). True when the run went to
// its end.
bool PrintDocument(BlockDocument& document, QWidget* parent, const PrintCommandHooks& hooks = {});

// The preview command: walks the sheets as the print run would, then shows the pages in the
// modal preview window and returns when it is closed; when verification found a problem that
// would stop a print, the verification panel comes first. Does nothing for a document without
// blocks.
void ShowPreview(BlockDocument& document, QWidget* parent, const PrintCommandHooks& hooks = {});

} // namespace kalvora::app
