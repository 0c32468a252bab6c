/*
 * Fills the printer panel template with the design's printer name, then its horizontal and
 * vertical resolution.
 */
#include "app/mainwindow/StatusPanels.h"

#include "app/mainwindow/ShellTexts.h"
#include "document/PaperOptions.h"

namespace kalvora::app {

QString printerPanelText(const PaperOptions& paper)
{
    return texts::PrinterPanel.arg(paper.YaziciAdi()).arg(paper.DpiX()).arg(paper.DpiY());
}

} // namespace kalvora::app
