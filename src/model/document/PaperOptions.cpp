/*
 * Describes PaperOptions and its string lists to the persistence schema and keeps linked members
 * in step. setKind and setOrientation keep Width and Height matched to the sheet and its
 * orientation. setYaziciAdi copies the printer resolution and looks up the driver. staticClassInfo
 * lists each streamed property with its getter and, where it has one, its setter, so properties
 * with side effects stream through those setters. The enum infos give each enum its names in value
 * order.
 */
#include "model/document/PaperOptions.h"

#include "model/document/PropertyBuilders.h"
#include "script/ConnectionPassword.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

namespace kalvora {

using namespace std::string_view_literals;

const EnumInfo& paperKindInfo()
{
    // The names follow the enum's value order, since a streamed index is cast straight back to the
    // enum: "A4" is 3.
    static constexpr std::array names{"A1"sv, "A2"sv, "A3"sv, "A4"sv, "Custom"sv};
    static const EnumInfo info{"PaperKind", names};
    return info;
}

const EnumInfo& paperOrientationInfo()
{
    static constexpr std::array names{"Portrait"sv, "Landscape"sv};
    static const EnumInfo info{"PaperOrientation", names};
    return info;
}

const EnumInfo& dataSekliInfo()
{
    static constexpr std::array names{"daADo"sv, "daText"sv};
    static const EnumInfo info{"DataSekli", names};
    return info;
}

const EnumInfo& yonInfo()
{
    static constexpr std::array names{"aDikey"sv, "aYatay"sv};
    static const EnumInfo info{"TYon", names};
    return info;
}

const ClassInfo& StringListObject::staticClassInfo()
{
    static const ClassInfo info("TStrings", nullptr,
                                {prop::stringList<StringListObject>(
                                    "Strings", field<StringListObject, QStringList>(&StringListObject::lines))});
    return info;
}

const ClassInfo& StringListObject::classInfo() const
{
    // Every instance shares the one static description.
    return staticClassInfo();
}

// ConString starts as the sample database connection; the other members keep their in-class
// defaults.
PaperOptions::PaperOptions() : ConString(defaultConnectionString()) {}

QString PaperOptions::defaultConnectionString()
{
    // Without an application object, the folder of the running executable is read through
    // /proc/self/exe, which exists on Linux.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    // The folder gets a trailing separator so the database file name follows it directly, and
    // native separators are applied to the whole folder.
    return QStringLiteral("Provider=SQLite;Data Source=%1Barkod.sqlite;Persist Security Info=False;")
        .arg(QDir::toNativeSeparators(folder + QLatin1Char('/')));
}

void PaperOptions::setKind(PaperKind kind)
{
    // Sets the portrait size of the kind as fixed numbers, not converted to `unit`, then swaps
    // them if the current orientation is landscape: A4 in landscape gives Width 11.69 and Height
    // 8.27.
    m_kind = kind;
    switch (kind) {
    case PaperKind::A1:
        Width = 16.54;
        Height = 23.39;
        break;
    case PaperKind::A2:
    case PaperKind::A3:
        Width = 11.69;
        Height = 16.54;
        break;
    case PaperKind::A4:
        Width = 8.27;
        Height = 11.69;
        break;
    case PaperKind::Custom:
        Width = 80;
        Height = 40;
        break;
    }
    if (m_orientation == PaperOrientation::Landscape)
        std::swap(Width, Height);
}

void PaperOptions::setOrientation(PaperOrientation orientation)
{
    // Returning on no change keeps a repeated call from swapping Width and Height back.
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    std::swap(Width, Height);
}

void PaperOptions::setYaziciAdi(const QString& name)
{
    m_yaziciAdi = name;
    // The resolution is copied whatever the name; without printerDriverLookup the stored driver
    // stays.
    copyPrinterResolution();
    if (printerDriverLookup)
        setYaziciDriver(printerDriverLookup(name));
}

void PaperOptions::copyPrinterResolution()
{
    if (YaziciDpiDikey > 0)
        setDpiX(YaziciDpiDikey);
    if (YaziciDpiYatay > 0)
        setDpiY(YaziciDpiYatay);
}

void PaperOptions::convertUnits(UnitType from, UnitType to)
{
    // `unit` is set first; only Width and Height are converted, through ConvertLength.
    unit = to;
    Width = ConvertLength(from, to, Width);
    Height = ConvertLength(from, to, Height);
}

const ClassInfo& PaperOptions::staticClassInfo()
{
    using P = PaperOptions;
    using I = std::int64_t;
    // Built once, on the first call. Kind and Orientation stream through setKind and
    // setOrientation, which overwrite or swap Width and Height. The stored Width and Height
    // therefore survive a load only if they are applied after those two, as their places in this
    // list put them when properties are read in order. YaziciSagBosluk and YazciAltBosluk have no
    // setter and mirror the left and top margins. DpiX and DpiY narrow the streamed 64-bit value
    // to 32 bits.
    static const ClassInfo info(
        "PaperOptions", nullptr,
        {
            prop::enumeration<P>("Kind", paperKindInfo(),
                                 access<P, int>(&P::Kind, [](P& p, int v) { p.setKind(PaperKind(v)); })),
            prop::enumeration<P>(
                "Orientation", paperOrientationInfo(),
                access<P, int>(&P::Orientation, [](P& p, int v) { p.setOrientation(PaperOrientation(v)); })),
            prop::real<P>("Width", field<P, double>(&P::Width)),
            prop::real<P>("Height", field<P, double>(&P::Height)),
            prop::real<P>("SolBosluk", field<P, double>(&P::SolBosluk)),
            prop::real<P>("UstBosluk", field<P, double>(&P::UstBosluk)),
            prop::real<P>("EtiketYatayAralik", field<P, double>(&P::EtiketYatayAralik)),
            prop::real<P>("EtiketDikeyAralik", field<P, double>(&P::EtiketDikeyAralik)),
            prop::real<P>("TamSayfaGenislik", field<P, double>(&P::TamSayfaGenislik)),
            prop::real<P>("TamSayfaYukseklik", field<P, double>(&P::TamSayfaYukseklik)),
            prop::integer<P>("EtiketSatir", field<P, I>(&P::EtiketSatir)),
            prop::integer<P>("EtiketSutun", field<P, I>(&P::EtiketSutun)),
            prop::integer<P>("EtiketSayisi", field<P, I>(&P::EtiketSayisi)),
            prop::integer<P>("EtiketTekrarSayisi", field<P, I>(&P::EtiketTekrarSayisi)),
            prop::integer<P>("BaslangicSatir", field<P, I>(&P::BaslangicSatir)),
            prop::integer<P>("BaslangicSutun", field<P, I>(&P::BaslangicSutun)),
            prop::boolean<P>("EtiketCercevesi", field<P, bool>(&P::EtiketCercevesi)),
            prop::real<P>("YaziciSolBosluk", field<P, double>(&P::YaziciSolBosluk)),
            prop::real<P>("YaziciUstBosluk", field<P, double>(&P::YaziciUstBosluk)),
            prop::real<P>("YaziciSagBosluk", access<P, double>(&P::YaziciSagBosluk, nullptr)),
            prop::real<P>("YazciAltBosluk", access<P, double>(&P::YazciAltBosluk, nullptr)),
            prop::integer<P>("YaziciWith", field<P, I>(&P::YaziciWith)),
            prop::integer<P>("YaziciHeight", field<P, I>(&P::YaziciHeight)),
            prop::integer<P>("YaziciDpiYatay", field<P, I>(&P::YaziciDpiYatay)),
            prop::integer<P>("YaziciDpiDikey", field<P, I>(&P::YaziciDpiDikey)),
            prop::string<P>("SayfaAdi", field<P, QString>(&P::SayfaAdi)),
            prop::boolean<P>("SekilDiktorgen", field<P, bool>(&P::SekilDiktorgen)),
            prop::string<P>("Aciklama", field<P, QString>(&P::Aciklama)),
            prop::string<P>("YaziciAdi", access<P, QString>(&P::YaziciAdi, &P::setYaziciAdi)),
            // The password of the connection never goes into a design file (see PasswordKeeper).
            prop::string<P>(
                "ConString",
                access<P, QString>([](const P& p) { return script::splitPassword(p.ConString).withoutPassword; },
                                   [](P& p, const QString& s) { p.ConString = s; })),
            prop::boolean<P>("DataKullan", field<P, bool>(&P::DataKullan)),
            prop::string<P>("TableName", field<P, QString>(&P::TableName)),
            prop::object<P>("Tablolar", StringListObject::staticClassInfo(), &P::Tablolar),
            prop::object<P>("Alanlar", StringListObject::staticClassInfo(), &P::Alanlar),
            prop::object<P>("SQL", StringListObject::staticClassInfo(), &P::SQL),
            prop::object<P>("CustomSql", StringListObject::staticClassInfo(), &P::CustomSql),
            prop::string<P>("DataSira", field<P, QString>(&P::DataSira)),
            prop::boolean<P>("CustomSqlKullan", field<P, bool>(&P::CustomSqlKullan), WriteWhen::UnlessDefault, false),
            prop::object<P>("Siralar", StringListObject::staticClassInfo(), &P::Siralar),
            prop::enumeration<P>("VeriSekli", dataSekliInfo(), field<P, int>(&P::VeriSekli)),
            prop::string<P>("EtiketTekrarAlani", field<P, QString>(&P::EtiketTekrarAlani)),
            prop::integer<P>("DpiX", access<P, I>(&P::DpiX, [](P& p, I v) { p.setDpiX(std::int32_t(v)); })),
            prop::integer<P>("DpiY", access<P, I>(&P::DpiY, [](P& p, I v) { p.setDpiY(std::int32_t(v)); })),
            prop::enumeration<P>("Yon", yonInfo(), field<P, int>(&P::Yon)),
            prop::real<P>("Scale", field<P, double>(&P::Scale)),
            prop::boolean<P>("OzelSql", field<P, bool>(&P::OzelSql), WriteWhen::UnlessDefault, false),
            prop::integer<P>("OnizlePageWidth", field<P, I>(&P::OnizlePageWidth)),
            prop::integer<P>("OnizlePageHeigh", field<P, I>(&P::OnizlePageHeigh)),
            prop::string<P>("YaziciDriver", access<P, QString>(&P::YaziciDriver, &P::setYaziciDriver)),
        });
    return info;
}

const ClassInfo& PaperOptions::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
