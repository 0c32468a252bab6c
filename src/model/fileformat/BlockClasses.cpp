/*
 * Builds, once, the list of block classes a design may name, and indexes it by lower-cased name so
 * a class can be found by name. The list holds a fixed set of built-in classes followed by one
 * class per gallery shape. blockClasses and findBlockClass share that one list, so both hand out
 * the same ClassInfo pointers. Gallery shapes are counted only when the list is first built, so
 * shapes added later are never listed.
 */
#include "model/fileformat/BlockClasses.h"

#include "model/barcode/blocks/Barkod1D.h"
#include "model/barcode/blocks/BarkodDatamatrix.h"
#include "model/barcode/blocks/BarkodPDF417.h"
#include "model/barcode/blocks/Dovrin1d.h"
#include "model/barcode/blocks/Gs1Datamatrix.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/barcode/blocks/TYeniQrcode.h"
#include "model/barcode/blocks/qrcode.h"
#include "model/document/Block.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/gallery/GalleryBlock.h"
#include "model/shapes/Arrow.h"
#include "model/shapes/Bezier.h"
#include "model/shapes/Ellipse.h"
#include "model/shapes/Image.h"
#include "model/shapes/Line.h"
#include "model/shapes/OleBlock.h"
#include "model/shapes/Rect.h"
#include "model/shapes/RoundRect.h"
#include "model/shapes/VertexShape.h"
#include "model/text/YaziYaz.h"
#include "model/text/ZenginYazi.h"
#include "model/text/beziertext.h"

#include <QHash>

#include <vector>

namespace kalvora {

namespace {

// The built-in classes come first, in the order written, then one ClassInfo per gallery shape,
// taken by index from galleryClassInfo.
std::vector<const ClassInfo*> allClasses()
{
    std::vector<const ClassInfo*> classes = {
        &Root::staticClassInfo(),
        &Block::staticClassInfo(),
        &Rect::staticClassInfo(),
        &RoundRect::staticClassInfo(),
        &Ellipse::staticClassInfo(),
        &Line::staticClassInfo(),
        &TextBlock::staticClassInfo(),
        &Image::staticClassInfo(),
        &Polygon::staticClassInfo(),
        &Polyline::staticClassInfo(),
        &Spline::staticClassInfo(),
        &FillSpline::staticClassInfo(),
        &Bezier::staticClassInfo(),
        &FillBezier::staticClassInfo(),
        &StretchTextBlock::staticClassInfo(),
        &Barkod1D::staticClassInfo(),
        &ZenginYazi::staticClassInfo(),
        &Arrow::staticClassInfo(),
        &BarkodPDF417::staticClassInfo(),
        &BarkodDatamatrix::staticClassInfo(),
        &beziertext::staticClassInfo(),
        &OleBlock::staticClassInfo(),
        &SembolYazi::staticClassInfo(),
        &YaziYaz::staticClassInfo(),
        &Dovrin1d::staticClassInfo(),
        &Gs1Datamatrix::staticClassInfo(),
        &TYeniBarkod::staticClassInfo(),
        &TYeniQrcode::staticClassInfo(),
        &qrcode::staticClassInfo(),
        &NewRect::staticClassInfo(),
    };
    // Each gallery index from 0 up to galleryShapes().size() - 1 adds its own class; an empty
    // gallery adds none.
    for (std::size_t i = 0; i < galleryShapes().size(); ++i)
        classes.push_back(&galleryClassInfo(i));
    return classes;
}

const std::vector<const ClassInfo*>& table()
{
    // A function-local static: it is built on the first call, with thread-safe initialisation, and
    // later calls return the same vector. The spans handed out by blockClasses therefore stay
    // valid for the rest of the program.
    static const std::vector<const ClassInfo*> classes = allClasses();
    return classes;
}

} // namespace

std::span<const ClassInfo* const> blockClasses()
{
    return table();
}

const ClassInfo* findBlockClass(QByteArrayView name)
{
    // The index is built once from the shared table with every class name lower-cased, so "rect",
    // "RECT" and "Rect" find the same entry. If two names differ only in case, insert keeps the
    // one that comes later in the table.
    static const QHash<QByteArray, const ClassInfo*> byLowerName = [] {
        QHash<QByteArray, const ClassInfo*> index;
        for (const ClassInfo* c : table())
            index.insert(QByteArray(c->name.data(), qsizetype(c->name.size())).toLower(), c);
        return index;
    }();
    // The asked name is lower-cased the same way; value gives nullptr for any name missing from
    // the table, which is how a class a design may not name is reported.
    return byLowerName.value(name.toByteArray().toLower(), nullptr);
}

} // namespace kalvora
