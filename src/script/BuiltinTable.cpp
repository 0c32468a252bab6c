/*
 * Holds the table of script built-ins with their argument bounds and functions, and looks names up
 * in it. A lookup returns a position in kBuiltins, which builtinAt turns back into the entry, so
 * reordering the table changes every index handed out.
 */
#include "script/BuiltinTable.h"

#include <QString>

#include <iterator>

namespace kalvora::script {

namespace {

// maxArgs value that sets no upper limit on arguments.
constexpr int kAny = -1;

// YAZIDANTAMSAYIYA is offered by the formula builder and answered here as a built-in.
constexpr Builtin kBuiltins[] = {
    {"SAYIDANYAZIYA", 1, 1, sayidanYaziya},
    {"TAMSAYIDANYAZIYA", 1, 1, tamsayidanYaziya},
    {"YAZIDANSAYIYA", 1, 1, yazidanSayiya},
    {"YAZIDANTAMSAYIYA", 1, 1, yazidanTamsayiya},
    {"KOPYALA", 3, 3, kopyala},
    {"SAGDANKOPYALA", 2, 3, sagdanKopyala},
    {"SOLDAN", 2, 2, soldan},
    {"SAGDAN", 2, 2, sagdan},
    {"KIRP", 1, 1, kirp},
    {"SOLDANKIRP", 1, 1, soldanKirp},
    {"SAGDANKIRP", 1, 1, sagdanKirp},
    {"BUYUKHARF", 1, 1, buyukHarf},
    {"KUCUKHARF", 1, 1, kucukHarf},
    {"SOLUNADOLDUR", 3, 3, solunaDoldur},
    {"SAGINADOLDUR", 3, 3, saginaDoldur},
    {"DEGERGIR", 3, 3, degerGir},
    {"TRANSPOZE", 2, 2, transpoze},
    {"TOPLA", 1, kAny, topla},
    {"ORTALAMA", 1, kAny, ortalama},
    {"ENBUYUK", 1, kAny, enBuyuk},
    {"ENKUCUK", 1, kAny, enKucuk},
    {"SAYIFORMATLA", 3, 3, sayiFormatla},
    {"FORMAT", 2, 2, format},
    {"TLYAZ", 1, 1, tlYaz},
    {"YENITLYAZ", 1, 1, yeniTlYaz},
    {"USDYAZ", 1, 1, usdYaz},
    {"EUROYAZ", 1, 1, euroYaz},
    {"TAMYAZ", 1, 1, tamYaz},
    {"KURUSYAZ", 1, 1, kurusYaz},
    {"ARTEK", 1, 1, artek},
    {"FRAC", 1, 1, frac},
    {"INT", 1, 1, intPart},
    {"POZITIF", 1, 1, pozitif},
    {"YUVARLA", 1, 1, yuvarla},
    {"DIV", 2, 2, divFunction},
    {"MOD", 2, 2, modFunction},
    {"RASTGELE", 1, 1, rastgele},
    {"EGER", 3, 3, nullptr},
    {"ISNULL", 1, 1, isNullFunction},
    {"TARIH", 0, 0, tarih},
    {"SAAT", 0, 1, saat},
    {"TARIHSAAT", 0, 0, tarihSaat},
    {"TARIHF", 1, 1, tarihF},
    {"YIL", 1, 1, yil},
    {"AY", 1, 1, ay},
    {"GUN", 1, 1, gun},
    {"DAKIKA", 1, 1, dakika},
    {"SANIYE", 1, 1, saniye},
};

} // namespace

std::optional<std::uint8_t> findBuiltin(QStringView name)
{
    // Longer names are rejected before any copy is made; the longest listed name has 16
    // characters.
    if (name.size() > 20)
        return std::nullopt;
    QString key = name.toString().toUpper();
    key.replace(QChar(0x130), QLatin1Char('I'));
    for (std::uint8_t i = 0; i < std::size(kBuiltins); ++i) {
        if (key == QLatin1String(kBuiltins[i].name))
            return i;
    }
    return std::nullopt;
}

const Builtin& builtinAt(std::uint8_t index)
{
    // No bounds check: the index must be one that findBuiltin or choiceBuiltin returned.
    return kBuiltins[index];
}

std::uint8_t choiceBuiltin()
{
    // Dereferenced without a check, which holds only while EGER stays listed in kBuiltins.
    return *findBuiltin(u"EGER");
}

} // namespace kalvora::script
