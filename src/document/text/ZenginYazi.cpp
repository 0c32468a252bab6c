/*
 * A rich-text block whose RTF bytes live in the RichYazi string, written by setRtf through
 * charactersOfBytes and read back by rtf through bytesOfCharacters. A new block starts with a
 * small sample document. RichYazi and SozcukKaydir are its persisted properties.
 */
#include "document/text/ZenginYazi.h"

#include "document/PropertyBuilders.h"
#include "document/text/ByteCharacters.h"

namespace kalvora {

QByteArray ZenginYazi::sampleRtf()
{
    // The sample declares ANSI code page 1254 and one font; fs20 gives 10 points, because RTF font
    // sizes are in half-points.
    return QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 Zengin Yaz\\'fd\\par\r\n"
        "}\r\n");
}

ZenginYazi::ZenginYazi()
{
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
    setRtf(sampleRtf());
}

QByteArray ZenginYazi::rtf() const { return bytesOfCharacters(RichYazi); }

void ZenginYazi::setRtf(const QByteArray& bytes) { RichYazi = charactersOfBytes(bytes); }

const ClassInfo& ZenginYazi::staticClassInfo()
{
    using Z = ZenginYazi;
    static const ClassInfo info("ZenginYazi", &Block::staticClassInfo(), {
        prop::string<Z>("RichYazi", field<Z, QString>(&Z::RichYazi)),
        prop::boolean<Z>("SozcukKaydir", field<Z, bool>(&Z::SozcukKaydir)),
    });
    return info;
}

const ClassInfo& ZenginYazi::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
