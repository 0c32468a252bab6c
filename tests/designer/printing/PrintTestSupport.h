#pragma once

// Documents and window helpers for the print dialog and preview tests.

#include "designer/mainwindow/ModalDriver.h"
#include "model/document/BlockDocument.h"
#include "model/shapes/Rect.h"

#include <functional>
#include <memory>

namespace kalvora::test {

// A black rectangle that calls `drawn` with the run's label number whenever it is drawn in a run.
class CallbackBlock : public Rect {
public:
    std::function<void(int labelNo)> drawn;
    void Draw(QPainter& painter) override
    {
        if (drawn && paper() && paper()->PrintMode == 1)
            drawn(paper()->LabelNo);
        Rect::Draw(painter);
    }
};

// A millimetre document with a 6 x 2 sheet of 80 x 40 labels and one block filling the label.
inline std::unique_ptr<BlockDocument> makeDocument(int labels, CallbackBlock** block = nullptr)
{
    auto document = std::make_unique<BlockDocument>();
    document->setUnitType(UnitType::Millimeter);
    PaperOptions& paper = document->Paper();
    paper.EtiketSatir = 6;
    paper.EtiketSutun = 2;
    paper.Width = 80;
    paper.Height = 40;
    paper.EtiketSayisi = labels;
    auto probe = std::make_unique<CallbackBlock>();
    CallbackBlock* raw = probe.get();
    document->root().AddBlock(std::move(probe));
    raw->SetBounds(5, 5, 70, 30, 0, false);
    if (block)
        *block = raw;
    return document;
}

using app::testing::whenModal;

} // namespace kalvora::test
