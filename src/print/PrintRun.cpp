/*
 * Drives a print run on a real printer. PrintLabels captures a printer for the sheet and opens a
 * painting surface corrected by the user's calibration for that printer. It then hands the cells
 * to paintCells, with either a planned reprint or the ordinary label sequence. paintCells uses
 * only more and labelDone from either sequence. While it lives, PrinterSurface keeps one painter
 * for the whole job and sets the global PixelSize to the printer's dot size, restoring the old
 * value when destroyed.
 */
#include "print/PrintRun.h"

#include "model/document/BlockDocument.h"
#include "model/document/ViewMetrics.h"
#include "data/DataSet.h"
#include "print/LabelSequence.h"
#include "print/PrinterCalibration.h"
#include "print/UserSettingsFile.h"
#include "print/RunError.h"
#include "print/RunMessages.h"
#include "print/RunScope.h"
#include "print/SheetWalk.h"
#include "print/log/PlannedLabels.h"
#include "print/verify/RunVerification.h"

#include <QPainter>
#include <QPrinter>

namespace kalvora::print {

namespace {

// The painter on the printer, in millimetres from the printable area's corner, corrected by the
// printer's calibration.
class PrinterSurface {
public:
    PrinterSurface(QPrinter& printer, const PrinterCalibration& calibration) : m_printer(printer), m_pixel(PixelSize)
    {
        if (!m_painter.begin(&printer))
            throw RunError{QString::fromUtf16(PrintJobFailedMessage).arg(printer.printerName())};
        // The calibration comes first in the product, so it acts in millimetres before the scale
        // to device dots; at 600 dpi one millimetre is about 23.6 dots.
        m_scale = calibration.pageTransform()
                  * QTransform::fromScale(printer.logicalDpiX() / 25.4, printer.logicalDpiY() / 25.4);
        // One device dot in millimetres, e.g. 25.4 / 600 ≈ 0.042 at 600 dpi; the previous value
        // was saved in m_pixel.
        PixelSize = float(25.4 / printer.logicalDpiX());
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
    }
    ~PrinterSurface()
    {
        // Ending the painter closes the job, also when an exception unwinds the run.
        m_painter.end();
        PixelSize = m_pixel;
    }

    QPainter& cell(QPointF origin, double width, double height)
    {
        // The transform is set rather than combined, so each cell starts from the page transform
        // and not from the last cell's origin.
        m_painter.setTransform(m_scale);
        m_painter.translate(origin);
        m_painter.setClipRect(QRectF(0, 0, width, height));
        return m_painter;
    }
    void newPage() { m_printer.newPage(); }

private:
    QPrinter& m_printer;
    QPainter m_painter;
    QTransform m_scale;
    float m_pixel;
};

} // namespace

namespace {

// Paints the labels into the cells of the sheets, each label's barcodes verified first when a
// verifier is given; returns the number of sheets begun.
template <class Labels>
int paintCells(BlockDocument& document, Labels& labels, SheetWalk& walk, PrinterSurface& surface, RunScope& scope,
               LabelVerifier* verifier, const data::DataSet* data, const RunHooks& hooks, const RunControl& control)
{
    const PaperOptions& paper = document.Paper();
    int page = 1;
    while (labels.more() && !(control.cancel && control.cancel())) {
        const SheetCell cell = walk.next();
        scope.beginLabel();
        if (verifier)
            verifyLabel(*verifier, document, data, hooks.problems, FailedLabel::EndRun);
        // page starts at 1 and goes up once per sheet begun, which makes it the count returned.
        for (int i = 0; i < cell.pagesBegun; ++i, ++page)
            surface.newPage();
        const QPointF origin = cellOrigin(paper, cell.row, cell.column, Pitch::RoundedMillimetres);
        paintLabel(document, surface.cell(origin, paper.Width, paper.Height));
        if (hooks.progress)
            hooks.progress(
                {paper.LabelNo, paper.SequenceNo, data ? data->recordNo() : 0, page, cell.row, cell.column, origin});
        labels.labelDone();
    }
    return page;
}

} // namespace

int PrintLabels(BlockDocument& document, const PrintTarget& target, data::DataSet* data, const RunHooks& hooks,
                const RunControl& control)
{
    RunScope scope(document, data, hooks.prompt, {1, 1});
    PaperOptions& paper = document.Paper();
    SheetWalk walk(paper);
    // A sheet with no cells returns 0 before any printer is captured or job started.
    if (walk.empty())
        return 0;
    auto printer = CapturePrinterSettings(document, CaptureVariant::Print, target);
    // The surface is declared after the printer, so it is destroyed first and its painter ends
    // while the printer still exists.
    PrinterSurface surface(*printer, readPrinterCalibration(userSettingsFile(), target.printer));
    const auto verifier = runVerifier(paper, hooks.verify);
    if (control.plan) {
        // A plan replaces the design's counts with exactly its own labels.
        PlannedLabels labels(paper, data, *control.plan);
        return paintCells(document, labels, walk, surface, scope, verifier.get(), data, hooks, control);
    }
    LabelSequence labels(paper, data, RepeatFieldErrors::EndRun);
    return paintCells(document, labels, walk, surface, scope, verifier.get(), data, hooks, control);
}

} // namespace kalvora::print
