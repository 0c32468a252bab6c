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

// The left edges (mm) of the dark runs along the line at ymm.
inline std::vector<double> darkRunStarts(const QImage& image, int dpi, double ymm)
{
    std::vector<double> starts;
    const int y = int(ymm * dpi / 25.4);
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        if (dark && !inside)
            starts.push_back(x * 25.4 / dpi);
        inside = dark;
    }
    return starts;
}

} // namespace kalvora::test
