/*
 * Records a preview run as one QPicture per sheet. PreviewLabels walks the cells in sheet order
 * and opens as many new pictures as each cell begins. For each label it verifies when asked, draws
 * the cell outline and the blocks that fit, reports progress and counts the label. PreviewPages
 * owns the one painter, which must end before the pictures are handed out. A bad repeat field
 * counts its record once instead of ending the preview.
 */
#include "print/PreviewWalk.h"

#include "model/document/BlockDocument.h"
#include "data/DataSet.h"
#include "print/LabelSequence.h"
#include "print/RunScope.h"
#include "print/SheetWalk.h"
#include "print/verify/RunVerification.h"

#include <QPainter>
#include <QPainterPath>

namespace kalvora::print {

namespace {

// The cell outline: a rectangle whose corners are quarter arcs of radius 2.5 mm.
QPainterPath cellOutline(double width, double height)
{
    QPainterPath path;
    // The path starts at the left end of the top-left arc and runs clockwise; each -90 degree
    // arcTo turns one corner, and arcTo draws the straight edge joining it to the previous arc.
    path.arcMoveTo(QRectF(0, 0, 5, 5), 180);
    path.arcTo(QRectF(0, 0, 5, 5), 180, -90);
    path.arcTo(QRectF(width - 5, 0, 5, 5), 90, -90);
    path.arcTo(QRectF(width - 5, height - 5, 5, 5), 0, -90);
    path.arcTo(QRectF(0, height - 5, 5, 5), 270, -90);
    path.closeSubpath();
    return path;
}

// The pages being recorded.
class PreviewPages {
public:
    explicit PreviewPages(const PaperOptions& paper) : m_paper(paper) { begin(); }
    ~PreviewPages()
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    void begin()
    {
        // Ending the painter finishes the previous picture before the next one is started; the
        // constructor calls this for the first sheet.
        if (m_painter.isActive())
            m_painter.end();
        m_pages.emplace_back();
        m_painter.begin(&m_pages.back());
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(QPen(QColor(255, 0, 0), 0.001));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(0, 0, m_paper.TamSayfaGenislik, m_paper.TamSayfaYukseklik));
    }

    QPainter& cell(QPointF origin)
    {
        // The transform is reset for each cell, so origins are absolute on the sheet rather than
        // added to the last cell's.
        m_painter.resetTransform();
        m_painter.translate(origin);
        m_painter.setClipRect(QRectF(0, 0, m_paper.TamSayfaGenislik, m_paper.TamSayfaYukseklik));
        m_painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 0.05));
        m_painter.setBrush(Qt::NoBrush);
        const double inset = 0.025; // the pen lies inside the cell
        // Example: a 50 x 30 mm cell gets a 49.95 x 29.95 outline shifted by 0.025 mm, so the
        // outer edge of the 0.05 mm pen meets the cell edge.
        m_painter.drawPath(cellOutline(m_paper.Width - 2 * inset, m_paper.Height - 2 * inset).translated(inset, inset));
        return m_painter;
    }

    std::vector<QPicture> finish()
    {
        m_painter.end();
        return std::move(m_pages);
    }
    int count() const { return int(m_pages.size()); }

private:
    const PaperOptions& m_paper;
    std::vector<QPicture> m_pages;
    QPainter m_painter;
};

bool insideWidenedCell(const Block& block, const PaperOptions& paper)
{
    const QRectF b = block.GetBounds();
    // Example: a block spanning -0.5 to Width + 0.8 is drawn; one starting at -1.2 is left out.
    return b.left() >= -1 && b.top() >= -1 && b.right() <= paper.Width + 1 && b.bottom() <= paper.Height + 1;
}

} // namespace

std::vector<QPicture> PreviewLabels(BlockDocument& document, data::DataSet* data, const RunHooks& hooks,
                                    const std::function<bool()>& cancel)
{
    RunScope scope(document, data, hooks.prompt, {0, 0});
    PaperOptions& paper = document.Paper();
    SheetWalk walk(paper);
    LabelSequence labels(paper, data, RepeatFieldErrors::CountOnce);
    PreviewPages pages(paper);
    const auto keep = [&paper](const Block& block) { return insideWidenedCell(block, paper); };
    const auto verifier = runVerifier(paper, hooks.verify);
    while (!walk.empty() && labels.more()) {
        const SheetCell cell = walk.next();
        // A cell that starts new sheets opens that many pictures before it is drawn.
        for (int i = 0; i < cell.pagesBegun; ++i)
            pages.begin();
        const QPointF origin = cellOrigin(paper, cell.row, cell.column, Pitch::Exact);
        scope.beginLabel();
        if (verifier)
            verifyLabel(*verifier, document, data, hooks.problems, FailedLabel::Draw, keep);
        paintLabel(document, pages.cell(origin), keep);
        if (hooks.progress)
            hooks.progress({paper.LabelNo, paper.SequenceNo, data ? data->recordNo() : 0, pages.count(), cell.row,
                            cell.column, origin});
        labels.labelDone();
        // Cancel is asked after the label is counted, so the label just drawn stays in the
        // returned pages.
        if (cancel && cancel())
            break;
    }
    return pages.finish();
}

} // namespace kalvora::print
