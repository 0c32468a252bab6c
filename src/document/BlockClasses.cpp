/*
 * Keeps one lazily built table of block classes, each pairing a class-info pointer with a factory
 * that makes a default block of that class. The fixed classes come first in a set order, then one
 * entry per gallery shape. Lookups go through the table: by name without regard to ASCII case
 * through a hash built on first use, or by the identity of the class-info object. The table and
 * the hash are function-local statics, so the span and pointers handed out stay valid for the rest
 * of the program.
 */
#include "document/BlockClasses.h"

#include "barcode/blocks/Barkod1D.h"
#include "barcode/blocks/BarkodDatamatrix.h"
#include "barcode/blocks/BarkodPDF417.h"
#include "barcode/blocks/Dovrin1d.h"
#include "barcode/blocks/Gs1Datamatrix.h"
#include "barcode/blocks/TYeniBarkod.h"
#include "barcode/blocks/TYeniQrcode.h"
#include "barcode/blocks/qrcode.h"
#include "document/Block.h"
#include "document/Root.h"
#include "document/TextBlock.h"
#include "document/gallery/GalleryBlock.h"
#include "document/shapes/Arrow.h"
#include "document/shapes/Bezier.h"
#include "document/shapes/Ellipse.h"
#include "document/shapes/Image.h"
#include "document/shapes/Line.h"
#include "document/shapes/OleBlock.h"
#include "document/shapes/Rect.h"
#include "document/shapes/RoundRect.h"
#include "document/shapes/VertexShape.h"
#include "document/text/YaziYaz.h"
#include "document/text/ZenginYazi.h"
#include "document/text/beziertext.h"

#include <QHash>

#include <vector>

namespace kalvora {

namespace {

template <class T>
BlockClass entry()
{
    // The lambda upcasts a fresh T to a Block owner; T must be default-constructible and offer a
    // static staticClassInfo().
    return {&T::staticClassInfo(), [] { return std::unique_ptr<Block>(std::make_unique<T>()); }};
}

std::vector<BlockClass> allClasses()
{
    std::vector<BlockClass> classes = {
        entry<Root>(), entry<Block>(), entry<Rect>(), entry<RoundRect>(), entry<Ellipse>(),
        entry<Line>(), entry<TextBlock>(), entry<Image>(), entry<Polygon>(), entry<Polyline>(),
        entry<Spline>(), entry<FillSpline>(), entry<Bezier>(), entry<FillBezier>(),
        entry<StretchTextBlock>(), entry<Barkod1D>(), entry<ZenginYazi>(), entry<Arrow>(),
        entry<BarkodPDF417>(), entry<BarkodDatamatrix>(), entry<beziertext>(), entry<OleBlock>(),
        entry<SembolYazi>(), entry<YaziYaz>(), entry<Dovrin1d>(), entry<Gs1Datamatrix>(),
        entry<TYeniBarkod>(), entry<TYeniQrcode>(), entry<qrcode>(), entry<NewRect>(),
    };
    for (std::size_t i = 0; i < galleryShapes().size(); ++i)
        classes.push_back({&galleryClassInfo(i), [i] { return createGalleryBlock(i); }});
    return classes;
}

const std::vector<BlockClass>& table()
{
    // Built on the first call; C++ runs this initialisation only once, even with concurrent
    // callers.
    static const std::vector<BlockClass> classes = allClasses();
    return classes;
}

} // namespace

std::span<const BlockClass> blockClasses() { return table(); }

const BlockClass* findBlockClass(QByteArrayView name)
{
    static const QHash<QByteArray, const BlockClass*> byLowerName = [] {
        QHash<QByteArray, const BlockClass*> index;
        for (const BlockClass& c : table())
            index.insert(QByteArray(c.info->name.data(), qsizetype(c.info->name.size())).toLower(), &c);
        return index;
    }();
    // Unknown names give nullptr.
    return byLowerName.value(name.toByteArray().toLower(), nullptr);
}

std::unique_ptr<Block> createBlockOfClass(const ClassInfo& info)
{
    for (const BlockClass& c : table())
        if (c.info == &info)
            return c.create();
    return nullptr;
}

} // namespace kalvora
