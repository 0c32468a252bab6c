#include "designer/mainwindow/StatusPanels.h"

#include "designer/mainwindow/ShellTexts.h"
#include "model/document/PaperOptions.h"

namespace kalvora::app {

QString printerPanelText(const PaperOptions& paper)
{
    return texts::PrinterPanel.arg(paper.YaziciAdi()).arg(paper.DpiX()).arg(paper.DpiY());
}

} // namespace kalvora::app
