#pragma once

// A Barkod1D block on a 100 x 40 mm label at 300 dpi, and zxing-cpp's reading of its sample.

#define ZX_USE_UTF8
#include "ImageChecks.h"
#include "LabelDocument.h"
#include "designer/barcode/BlockSample.h"
#include "model/barcode/blocks/Barkod1D.h"

#include <QPainter>

namespace kalvora::test {

struct SampleLabel {
    SampleLabel() : document(kalvora::testing::labelDocument())
    {
        document->Paper().Width = 100;
        auto owned = std::make_unique<Barkod1D>();
        block = owned.get();
        document->root().AddBlock(std::move(owned));
        block->SetBounds(5, 5, 80, 25, 0, false);
        block->setPaper(&document->Paper());
    }
    std::unique_ptr<BlockDocument> document;
    Barkod1D* block = nullptr;
};

// The sample's picture read with a white quiet zone of 60 pixels around it.
inline std::string readSample(const QImage& picture)
{
    QImage framed(picture.size() + QSize(120, 120), QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(60, 60, picture);
    painter.end();
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryCode39ExtendedMode(true);
    hints.setReturnCodabarStartEnd(true);
    return readImage(framed, hints);
}

} // namespace kalvora::test
