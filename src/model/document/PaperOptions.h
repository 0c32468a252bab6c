#pragma once

#include "model/document/Schema.h"
#include "model/document/UnitType.h"

#include <QStringList>

namespace kalvora {

namespace script {
struct ScriptContext;
class ScriptCache;
} // namespace script

enum class PaperKind : std::uint8_t { A1, A2, A3, A4, Custom };
enum class PaperOrientation : std::uint8_t { Portrait, Landscape };
enum class DataSekli : std::uint8_t { daADo, daText };
enum class TYon : std::uint8_t { aDikey, aYatay };

// A string list as a published object (written under its path + ".Strings").
class StringListObject : public Persistent {
public:
    QStringList lines;
    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// The label, the label sheet, the printer and the data source of a design. Lengths are in the
// document's unit.
class PaperOptions : public Persistent {
public:
    PaperOptions();

    PaperKind Kind() const { return m_kind; }
    void setKind(PaperKind kind);
    PaperOrientation Orientation() const { return m_orientation; }
    void setOrientation(PaperOrientation orientation);

    double Width = 80;
    double Height = 40;
    double SolBosluk = 0;
    double UstBosluk = 0;
    double EtiketYatayAralik = 0;
    double EtiketDikeyAralik = 0;
    float TamSayfaGenislik = 210;
    float TamSayfaYukseklik = 297;
    std::int32_t EtiketSatir = 6;
    std::int32_t EtiketSutun = 2;
    std::int32_t EtiketSayisi = 1;
    std::int32_t EtiketTekrarSayisi = 1;
    std::int32_t BaslangicSatir = 1;
    std::int32_t BaslangicSutun = 1;
    bool EtiketCercevesi = false;
    double YaziciSolBosluk = 0;
    double YaziciUstBosluk = 0;
    double YaziciSagBosluk() const { return YaziciSolBosluk; }
    double YazciAltBosluk() const { return YaziciUstBosluk; }
    std::int32_t YaziciWith = 0;
    std::int32_t YaziciHeight = 0;
    std::int32_t YaziciDpiYatay = 300; // vertical resolution
    std::int32_t YaziciDpiDikey = 300; // horizontal resolution
    QString SayfaAdi = QStringLiteral("isimsiz");
    bool SekilDiktorgen = true;
    QString Aciklama;
    const QString& YaziciAdi() const { return m_yaziciAdi; }
    // Binds a printer name: copies the printer resolution into DpiX/DpiY and looks up the
    // driver. A printer that cannot be looked up binds as "Sanal" at 300 x 300 dpi.
    void setYaziciAdi(const QString& name);
    QString ConString;
    bool DataKullan = false;
    QString TableName;
    StringListObject Tablolar;
    StringListObject Alanlar;
    StringListObject SQL;
    StringListObject CustomSql;
    QString DataSira;
    bool CustomSqlKullan = false;
    StringListObject Siralar;
    DataSekli VeriSekli = DataSekli::daADo;
    QString EtiketTekrarAlani;
    std::int32_t DpiX() const { return m_dpiX; }
    std::int32_t DpiY() const { return m_dpiY; }
    void setDpiX(std::int32_t v)
    {
        if (v != m_dpiX)
            m_dpiX = v;
    }
    void setDpiY(std::int32_t v)
    {
        if (v != m_dpiY)
            m_dpiY = v;
    }
    TYon Yon = TYon::aDikey;
    float Scale = 0;
    bool OzelSql = false;
    std::int32_t OnizlePageWidth = 0;
    std::int32_t OnizlePageHeigh = 0;
    const QString& YaziciDriver() const { return m_yaziciDriver; }
    void setYaziciDriver(const QString& v)
    {
        if (v != m_yaziciDriver)
            m_yaziciDriver = v;
    }

    // Run-time members, never streamed.
    UnitType unit = UnitType::Inch;
    int PrintMode = 0; // 0 designing, 1 during a print or preview run
    std::int32_t SequenceNo = 0;
    std::int32_t LabelNo = 0;
    // The run's expression state (counters, current record, locale, hooks) and its parsed
    // expressions; set by the print and preview runs while PrintMode is 1, null otherwise.
    // A block's run content evaluates its ScriptText and reads its field through these.
    script::ScriptContext* RunScript = nullptr;
    script::ScriptCache* RunScriptCache = nullptr;

    // Finds the driver of a printer name for `setYaziciAdi`; set by the printing layer. Without
    // it the stored driver name is kept.
    std::function<QString(const QString&)> printerDriverLookup;

    // The unit changed from `from` to `to`: converts Width and Height.
    void convertUnits(UnitType from, UnitType to);
    // DpiX := YaziciDpiDikey and DpiY := YaziciDpiYatay, each only when positive.
    void copyPrinterResolution();

    // The connection string of a new design: the embedded sample database beside the program.
    static QString defaultConnectionString();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();

private:
    PaperKind m_kind = PaperKind::Custom;
    PaperOrientation m_orientation = PaperOrientation::Portrait;
    QString m_yaziciAdi;
    std::int32_t m_dpiX = 300;
    std::int32_t m_dpiY = 300;
    QString m_yaziciDriver;
};

const EnumInfo& paperKindInfo();
const EnumInfo& paperOrientationInfo();
const EnumInfo& dataSekliInfo();
const EnumInfo& yonInfo();

} // namespace kalvora
