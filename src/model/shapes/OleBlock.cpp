/*
 * Keeps an embedded object's storage as a string with one character per byte, published as
 * "SaveS", and converts it to and from raw bytes through storage and setStorage. Only the box is
 * drawn, with no fill by default, and any point in the box hits.
 */
#include "model/shapes/OleBlock.h"

#include "model/document/PropertyBuilders.h"
#include "model/document/ShapePainting.h"
#include "model/shapes/OutlineHit.h"
#include "model/text/ByteCharacters.h"

namespace kalvora {

OleBlock::OleBlock()
{
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
    Stroke.Clear = true;
}

QByteArray OleBlock::storage() const
{
    // Keeping the bytes as characters lets them stream through the ordinary string property
    // "SaveS".
    return bytesOfCharacters(SaveS);
}

void OleBlock::setStorage(const QByteArray& bytes)
{
    SaveS = charactersOfBytes(bytes);
}

void OleBlock::Draw(QPainter& painter)
{
    QPainterPath path;
    path.addRect(brushBox());
    fillAndStroke(painter, path, Fill, Stroke, brushBox());
}

bool OleBlock::HitTest(double x, double y) const
{
    return insideBox(*this, x, y);
}

const ClassInfo& OleBlock::staticClassInfo()
{
    static const ClassInfo info("OleBlock", &Block::staticClassInfo(),
                                {
                                    prop::string<OleBlock>("SaveS", field<OleBlock, QString>(&OleBlock::SaveS)),
                                },
                                constructBlock<OleBlock>);
    return info;
}

const ClassInfo& OleBlock::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
