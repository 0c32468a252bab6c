#pragma once

// The designer's default label for view and editor tests: 80 x 40 mm on an A4 sheet.

#include "model/document/BlockDocument.h"

#include <memory>

namespace kalvora::testing {

inline std::unique_ptr<BlockDocument> labelDocument()
{
    auto document = std::make_unique<BlockDocument>();
    document->setUnitType(UnitType::Millimeter);
    PaperOptions& paper = document->Paper();
    paper.Width = 80;
    paper.Height = 40;
    paper.TamSayfaGenislik = 210;
    paper.TamSayfaYukseklik = 297;
    return document;
}

} // namespace kalvora::testing
