/*
 * An embedded-object block with no fill and a clear stroke. Its stored bytes live in the SaveS
 * string, written by setStorage through charactersOfBytes and read back by storage through
 * bytesOfCharacters. SaveS is its one persisted property.
 */
#include "document/shapes/OleBlock.h"

#include "document/PropertyBuilders.h"
#include "document/text/ByteCharacters.h"

namespace kalvora {

OleBlock::OleBlock()
{
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
    Stroke.Clear = true;
}

QByteArray OleBlock::storage() const { return bytesOfCharacters(SaveS); }

void OleBlock::setStorage(const QByteArray& bytes) { SaveS = charactersOfBytes(bytes); }

const ClassInfo& OleBlock::staticClassInfo()
{
    static const ClassInfo info("OleBlock", &Block::staticClassInfo(), {
        prop::string<OleBlock>("SaveS", field<OleBlock, QString>(&OleBlock::SaveS)),
    });
    return info;
}

const ClassInfo& OleBlock::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
