#include "model/text/ZenginYazi.h"

#include "model/document/PropertyBuilders.h"
#include "model/document/Windows1254.h"
#include "model/text/ByteCharacters.h"

namespace kalvora {

QByteArray ZenginYazi::sampleRtf()
{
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

QByteArray ZenginYazi::rtf() const
{
    // A character above 255 can only come from a file whose writer decoded the RTF bytes through
    // the Turkish code page; the code page gives the byte back where the low byte would not.
    QByteArray bytes = bytesOfCharacters(RichYazi);
    for (qsizetype i = 0; i < RichYazi.size(); ++i) {
        if (RichYazi[i].unicode() <= 0xFF)
            continue;
        const QByteArray ansi = unicodeToWindows1254(QString(RichYazi[i]));
        if (ansi != "?")
            bytes[i] = ansi[0];
    }
    return bytes;
}

void ZenginYazi::setRtf(const QByteArray& bytes)
{
    RichYazi = charactersOfBytes(bytes);
}

const ClassInfo& ZenginYazi::staticClassInfo()
{
    using Z = ZenginYazi;
    static const ClassInfo info("ZenginYazi", &Block::staticClassInfo(),
                                {
                                    prop::string<Z>("RichYazi", field<Z, QString>(&Z::RichYazi)),
                                    prop::boolean<Z>("SozcukKaydir", field<Z, bool>(&Z::SozcukKaydir)),
                                },
                                constructBlock<ZenginYazi>);
    return info;
}

const ClassInfo& ZenginYazi::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
