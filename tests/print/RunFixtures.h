#pragma once

// Documents, probe blocks and PDF pixel checks for the print run tests.

#include "model/document/BlockDocument.h"
#include "model/shapes/Rect.h"
#include "script/EvaluateScript.h"
#include "script/ScriptFailure.h"

#include "PdfPages.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace kalvora::test {

// A black rectangle that, whenever it is drawn during a run, evaluates its ScriptText through
// the run's expression state on the paper options, as a block's run content does.
class ProbeBlock : public Rect {
public:
    explicit ProbeBlock(std::vector<QString>* seen) : m_seen(seen)
    {
        Fill.Style = FillStyleType::FillSolid;
        Fill.Color = 0xFF000000;
        Stroke.Clear = true;
    }
    void Draw(QPainter& painter) override
    {
        PaperOptions* p = paper();
        if (m_seen && p && p->PrintMode == 1 && p->RunScript) {
            const script::ScriptResult r = script::EvaluateScript(*p->RunScriptCache, *p->RunScript, ScriptText);
            if (!r.ok())
                throw script::ScriptFailure{r.error->message};
            m_seen->push_back(r.text);
        }
        Rect::Draw(painter);
    }

private:
    std::vector<QString>* m_seen;
};

struct Sheet {
    int rows = 6, columns = 2;
    double width = 80, height = 40;
    double gap = 0, margin = 0;
};

// A millimetre document with the sheet and one probe block over (left, top, width, height).
inline std::unique_ptr<BlockDocument> makeDocument(const Sheet& sheet, std::vector<QString>* seen,
                                                   const QString& script = QStringLiteral("#ETIKETNO"))
{
    auto document = std::make_unique<BlockDocument>();
    document->setUnitType(UnitType::Millimeter);
    PaperOptions& paper = document->Paper();
    paper.EtiketSatir = sheet.rows;
    paper.EtiketSutun = sheet.columns;
    paper.Width = sheet.width;
    paper.Height = sheet.height;
    paper.EtiketYatayAralik = paper.EtiketDikeyAralik = sheet.gap;
    paper.SolBosluk = paper.UstBosluk = sheet.margin;
    auto probe = std::make_unique<ProbeBlock>(seen);
    probe->ScriptText = script;
    Block* block = probe.get();
    document->root().AddBlock(std::move(probe));
    block->SetBounds(0, 0, sheet.width, sheet.height, 0, false);
    return document;
}

// Whether the point (in millimetres from the sheet's corner) is dark.
inline bool darkAt(const QImage& image, int dpi, double xmm, double ymm)
{
    const int x = int(xmm * dpi / 25.4), y = int(ymm * dpi / 25.4);
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

// A millimetre document with the sheet and a black rectangle filling the label, a block a
// design file can hold.
inline std::unique_ptr<BlockDocument> makeBlackLabelDocument(const Sheet& sheet)
{
    auto document = makeDocument(sheet, nullptr);
    auto rect = std::make_unique<NewRect>();
    rect->Fill.Color = 0xFF000000;
    Block* block = rect.get();
    document->root().AddBlock(std::move(rect));
    block->SetBounds(0, 0, sheet.width, sheet.height, 0, false);
    document->root().RemoveBlock(document->root().child(0)); // the probe is no design class
    return document;
}

using Span = std::pair<double, double>; // from, to in millimetres

// The dark stretches of a page along one line, in millimetres from the page's corner: across
// the page at height `at` when `across`, else down the page at `at`; between `from` and `to`.
inline std::vector<Span> darkSpans(const QImage& page, int dpi, bool across, double at, double from, double to)
{
    const double perMm = dpi / 25.4;
    const int line = int(at * perMm);
    std::vector<Span> spans;
    bool inside = false;
    for (int i = int(from * perMm); i < int(to * perMm); ++i) {
        const QPoint p = across ? QPoint(i, line) : QPoint(line, i);
        const bool dark = page.valid(p) && qGray(page.pixel(p)) < 128;
        if (dark && !inside)
            spans.push_back({i / perMm, to});
        if (!dark && inside)
            spans.back().second = i / perMm;
        inside = dark;
    }
    return spans;
}

// The left edges (mm) of the dark runs along the line at ymm.
inline std::vector<double> darkRunStarts(const QImage& image, int dpi, double ymm)
{
    std::vector<double> starts;
    for (const Span& span : darkSpans(image, dpi, true, ymm, 0, image.width() * 25.4 / dpi))
        starts.push_back(span.first);
    return starts;
}

} // namespace kalvora::test
