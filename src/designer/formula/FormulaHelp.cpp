/*
 * Gives the one-line help text for an entry of the formula builder's vocabulary. formulaHelp turns
 * the entry into a lookup key with keyOf, then reads that key from one table of operators,
 * constants and function names, built on first use. A function template such as TOPLA(...) is
 * looked up by the name before its bracket, and operators and entries without a bracket are looked
 * up whole. An entry with no matching key gets an empty text.
 */
#include "designer/formula/FormulaHelp.h"

#include <QHash>

namespace kalvora::dialogs {

namespace {

// Keyed by the name before the bracket, or the whole entry for operators and constants; SAAT
// alone and SAAT(%d) differ, so the bracket form has its own key.
const QHash<QString, QString>& helpTable()
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // initialisation thread-safe; later calls return the same table by reference. Keys must match
    // keyOf's output exactly, case included.
    static const QHash<QString, QString> table{
        {QStringLiteral("''"), QStringLiteral("Boş metin")},
        {QStringLiteral("False"), QStringLiteral("Mantıksal yanlış")},
        {QStringLiteral("NULL"), QStringLiteral("Boş değer")},
        {QStringLiteral("True"), QStringLiteral("Mantıksal doğru")},
        {QStringLiteral("-"), QStringLiteral("Çıkarma")},
        {QStringLiteral("*"), QStringLiteral("Çarpma")},
        {QStringLiteral("/"), QStringLiteral("Bölme")},
        {QStringLiteral("+"), QStringLiteral("Toplama; metinleri birleştirir")},
        {QStringLiteral("<"), QStringLiteral("Küçüktür")},
        {QStringLiteral("<="), QStringLiteral("Küçük ya da eşit")},
        {QStringLiteral("<>"), QStringLiteral("Eşit değil")},
        {QStringLiteral("="), QStringLiteral("Eşittir")},
        {QStringLiteral(">"), QStringLiteral("Büyüktür")},
        {QStringLiteral(">="), QStringLiteral("Büyük ya da eşit")},
        {QStringLiteral("AND"), QStringLiteral("İki koşul da doğruysa doğru")},
        {QStringLiteral("NOT"), QStringLiteral("Koşulun tersi")},
        {QStringLiteral("OR"), QStringLiteral("Koşullardan biri doğruysa doğru")},
        {QStringLiteral("SAYIDANYAZIYA"), QStringLiteral("Sayıyı metne çevirir")},
        {QStringLiteral("TAMSAYIDANYAZIYA"), QStringLiteral("Tam sayıyı metne çevirir")},
        {QStringLiteral("YAZIDANSAYIYA"), QStringLiteral("Metni sayıya çevirir")},
        {QStringLiteral("YAZIDANTAMSAYIYA"), QStringLiteral("Metni tam sayıya çevirir")},
        {QStringLiteral("AY"), QStringLiteral("Tarihin ayı")},
        {QStringLiteral("DAKIKA"), QStringLiteral("Zamanın dakikası")},
        {QStringLiteral("GUN"), QStringLiteral("Tarihin günü")},
        {QStringLiteral("SAAT"), QStringLiteral("Şu anki saat")},
        {QStringLiteral("SAAT("), QStringLiteral("Zamanın saati")},
        {QStringLiteral("SANIYE"), QStringLiteral("Zamanın saniyesi")},
        {QStringLiteral("TARIH"), QStringLiteral("Bugünün tarihi")},
        {QStringLiteral("TARIHF"), QStringLiteral("Şu anki tarih ve saat, verilen tarih formatıyla")},
        {QStringLiteral("TARIHSAAT"), QStringLiteral("Şu anki tarih ve saat")},
        {QStringLiteral("YIL"), QStringLiteral("Tarihin yılı")},
        {QStringLiteral("EUROYAZ"), QStringLiteral("Tutarı euro olarak yazar")},
        {QStringLiteral("KURUSYAZ"), QStringLiteral("Tutarın kuruş kısmı")},
        {QStringLiteral("MOD"), QStringLiteral("Bölümden kalan")},
        {QStringLiteral("POZITIF"), QStringLiteral("Mutlak değer")},
        {QStringLiteral("RASTGELE"), QStringLiteral("0 ile sayının bir eksiği arasında rastgele tam sayı")},
        {QStringLiteral("SAYIFORMATLA"), QStringLiteral("Sayıyı formatla yazar, önüne ya da arkasına metin ekler")},
        {QStringLiteral("TAMYAZ"), QStringLiteral("Tutarın tam kısmı")},
        {QStringLiteral("TLYAZ"), QStringLiteral("Tutarı TL olarak yazar")},
        {QStringLiteral("USDYAZ"), QStringLiteral("Tutarı dolar olarak yazar")},
        {QStringLiteral("YENITLYAZ"), QStringLiteral("Tutarı YTL olarak yazar")},
        {QStringLiteral("YUVARLA"), QStringLiteral("En yakın tam sayıya yuvarlar")},
        {QStringLiteral("EGER"), QStringLiteral("Koşul doğruysa ikinci, değilse üçüncü değer")},
        {QStringLiteral("ENBUYUK"), QStringLiteral("Değerlerin en büyüğü")},
        {QStringLiteral("ENKUCUK"), QStringLiteral("Değerlerin en küçüğü")},
        {QStringLiteral("ORTALAMA"), QStringLiteral("Değerlerin ortalaması")},
        {QStringLiteral("TOPLA"), QStringLiteral("Değerlerin toplamı")},
        {QStringLiteral("BUYUKHARF"), QStringLiteral("Metni büyük harfe çevirir")},
        {QStringLiteral("KIRP"), QStringLiteral("Baştaki ve sondaki boşlukları siler")},
        {QStringLiteral("KOPYALA"), QStringLiteral("Metnin verilen sıradan başlayan verilen sayıda karakteri")},
        {QStringLiteral("KUCUKHARF"), QStringLiteral("Metni küçük harfe çevirir")},
        {QStringLiteral("SAGDAN"), QStringLiteral("Metnin sağdan verilen sayıda karakteri")},
        {QStringLiteral("SAGDANKIRP"), QStringLiteral("Sondaki boşlukları siler")},
        {QStringLiteral("SAGDANKOPYALA"), QStringLiteral("Metnin son karakterleri")},
        {QStringLiteral("SAGINADOLDUR"), QStringLiteral("Metnin sağını verilen uzunluğa kadar doldurur")},
        {QStringLiteral("SOLDAN"), QStringLiteral("Metnin soldan verilen sayıda karakteri")},
        {QStringLiteral("SOLDANKIRP"), QStringLiteral("Baştaki boşlukları siler")},
        {QStringLiteral("SOLUNADOLDUR"), QStringLiteral("Metnin solunu verilen uzunluğa kadar doldurur")},
        {QStringLiteral("#ETIKETNO"), QStringLiteral("Basılan etiketin sırası")},
        {QStringLiteral("SAYAC"), QStringLiteral("Başlangıç ve artışla sayaç")},
        {QStringLiteral("SAYACAGENEL"), QStringLiteral("Bütün baskı boyunca süren sayaç")},
    };
    return table;
}

// Maps a vocabulary entry to its table key: "TOPLA(a;b)" gives "TOPLA" and "SAAT(x)" gives
// "SAAT(", while "SAAT", "<=" and "#ETIKETNO" come back unchanged.
QString keyOf(const QString& entry)
{
    const qsizetype bracket = entry.indexOf(u'(');
    // indexOf gives -1 when there is no bracket and 0 when the entry starts with one; both keep
    // the whole entry, so a bracket can never cut the key down to nothing.
    if (bracket <= 0)
        return entry;
    const QString name = entry.left(bracket);
    // Only SAAT keeps its bracket, because its bare form and its bracket form carry different
    // help; every other name drops it.
    return name == u"SAAT" ? QStringLiteral("SAAT(") : name;
}

} // namespace

QString formulaHelp(const QString& entry)
{
    // QHash::value returns a default-constructed, empty QString for a missing key, so an unknown
    // entry gets no help instead of an error.
    return helpTable().value(keyOf(entry));
}

} // namespace kalvora::dialogs
