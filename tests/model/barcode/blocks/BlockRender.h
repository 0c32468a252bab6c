#pragma once

#include "model/document/BlockDocument.h"

#include <QImage>

#include <memory>
#include <string>

namespace kalvora::blocktest {

// A label document in a unit at one printer resolution, drawn exactly as `Tesmar --png` draws it.
class TestLabel {
public:
    TestLabel(double width, double height, int dpi, UnitType unit = UnitType::Millimeter);

    // Adds a block to the label and places it (in the document unit).
    template <class T> T& add(double left, double top, double width, double height, double angle = 0)
    {
        auto owned = std::make_unique<T>();
        T& block = *owned;
        document.root().AddBlock(std::move(owned));
        block.SetBounds(left, top, width, height, angle, false);
        block.setPaper(&document.Paper());
        return block;
    }

    PaperOptions& paper() { return document.Paper(); }
    QImage render();

    BlockDocument document;
    int dpi;
};

// The decoded text of the one symbol in the image, or "<none>".
std::string Decode(const QImage& image);

// Pixels of the area close to the colour.
int CountPixels(const QImage& image, const QRect& area, QRgb colour);

// A rectangle in millimetres as pixels at a resolution.
QRect MmRect(double x, double y, double w, double h, int dpi);

} // namespace kalvora::blocktest
