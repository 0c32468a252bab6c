/*
 * Builds one table that pairs each block class's ClassInfo with a factory for a
 * default-constructed block of that class. The table covers the fixed shape, text and barcode
 * classes, then adds one entry per gallery shape. It is made once, on first use, and lives for the
 * rest of the program, so the pointers that blockClasses and findBlockClass hand out stay valid.
 * findBlockClass looks names up in a lowercased hash built from that table. createBlockOfClass
 * matches by ClassInfo address, not by name.
 */
#include "model/document/BlockClasses.h"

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

// The lambda captures nothing, so each call makes a fresh T with its default constructor and
// returns it upcast to Block.
template <class T> BlockClass entry()
{
    return {&T::staticClassInfo(), [] { return std::unique_ptr<Block>(std::make_unique<T>()); }};
}

std::vector<BlockClass> allClasses()
{
    std::vector<BlockClass> classes = {
        entry<Root>(),
        entry<Block>(),
        entry<Rect>(),
        entry<RoundRect>(),
        entry<Ellipse>(),
        entry<Line>(),
        entry<TextBlock>(),
        entry<Image>(),
        entry<Polygon>(),
        entry<Polyline>(),
        entry<Spline>(),
        entry<FillSpline>(),
        entry<Bezier>(),
        entry<FillBezier>(),
        entry<StretchTextBlock>(),
        entry<Barkod1D>(),
        entry<ZenginYazi>(),
        entry<Arrow>(),
        entry<BarkodPDF417>(),
        entry<BarkodDatamatrix>(),
        entry<beziertext>(),
        entry<OleBlock>(),
        entry<SembolYazi>(),
        entry<YaziYaz>(),
        entry<Dovrin1d>(),
        entry<Gs1Datamatrix>(),
        entry<TYeniBarkod>(),
        entry<TYeniQrcode>(),
        entry<qrcode>(),
        entry<NewRect>(),
    };
    // Gallery entries follow the fixed classes. Each captures its index i by value, so its factory
    // makes the i-th gallery block.
    for (std::size_t i = 0; i < galleryShapes().size(); ++i)
        classes.push_back({&galleryClassInfo(i), [i] { return createGalleryBlock(i); }});
    return classes;
}

const std::vector<BlockClass>& table()
{
    // The function-local static is built on the first call only. The name index below stores
    // pointers into this vector, so the vector must not be reallocated after it is built.
    static const std::vector<BlockClass> classes = allClasses();
    return classes;
}

} // namespace

std::span<const BlockClass> blockClasses()
{
    return table();
}

const BlockClass* findBlockClass(QByteArrayView name)
{
    // The index is built once, on the first lookup, with lowercased names as keys. If two classes
    // lowercase to the same name, the later insert replaces the earlier one.
    static const QHash<QByteArray, const BlockClass*> byLowerName = [] {
        QHash<QByteArray, const BlockClass*> index;
        for (const BlockClass& c : table())
            index.insert(QByteArray(c.info->name.data(), qsizetype(c.info->name.size())).toLower(), &c);
        return index;
    }();
    // The query is lowercased the same way, so case is ignored; an unknown name yields nullptr.
    return byLowerName.value(name.toByteArray().toLower(), nullptr);
}

std::unique_ptr<Block> createBlockOfClass(const ClassInfo& info)
{
    // A linear scan that compares ClassInfo addresses, so only the exact object returned by a
    // class's staticClassInfo matches.
    for (const BlockClass& c : table())
        if (c.info == &info)
            return c.create();
    return nullptr;
}

} // namespace kalvora
