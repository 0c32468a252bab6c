/*
 * Lists the formula builder's groups as fixed data, built anew on each call. The order of the
 * groups and of their entries is the order the builder shows. Entries are templates, not ready
 * expressions: the lexer rejects '%' as an unknown character, so each placeholder must be replaced
 * before the text is evaluated.
 */
#include "script/FormulaVocabulary.h"

namespace kalvora::script {

// The vector and its lists are built from literal strings on every call, so a caller may change
// its copy freely.
std::vector<VocabularyGroup> formulaVocabulary()
{
    // Captions and entries are kept exactly as written. "''" is the empty text, and #ETIKETNO is
    // one name because '#' may start a name. SAAT appears both bare and with an argument. In the
    // two SAYIFORMATLA entries with #0, the pattern and TL are unquoted, so they lex as names
    // rather than as texts.
    return {
        {QStringLiteral("Sabitler"),
         {QStringLiteral("''"), QStringLiteral("False"), QStringLiteral("NULL"), QStringLiteral("True")}},
        {QStringLiteral("Aritmetik"),
         {QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("+")}},
        {QStringLiteral("Karşılaştırma"),
         {QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("="), QStringLiteral(">"),
          QStringLiteral(">=")}},
        {QStringLiteral("Mantık"), {QStringLiteral("AND"), QStringLiteral("NOT"), QStringLiteral("OR")}},
        {QStringLiteral("Dönüşümler"),
         {QStringLiteral("SAYIDANYAZIYA(%n)"), QStringLiteral("TAMSAYIDANYAZIYA(%n)"),
          QStringLiteral("YAZIDANSAYIYA(%s)"), QStringLiteral("YAZIDANTAMSAYIYA(%s)")}},
        {QStringLiteral("Tarih ve Saat"),
         {QStringLiteral("AY(%d)"), QStringLiteral("DAKIKA(%d)"), QStringLiteral("GUN(%d)"), QStringLiteral("SAAT"),
          QStringLiteral("SAAT(%d)"), QStringLiteral("SANIYE(%d)"), QStringLiteral("TARIH"),
          QStringLiteral("TARIHF(%s)"), QStringLiteral("TARIHSAAT"), QStringLiteral("YIL(%d)")}},
        {QStringLiteral("Sayı ve Para"),
         {QStringLiteral("EUROYAZ(%n)"), QStringLiteral("KURUSYAZ(%n)"), QStringLiteral("MOD(%n,%n)"),
          QStringLiteral("POZITIF(%n)"), QStringLiteral("RASTGELE(%n)"),
          QStringLiteral("SAYIFORMATLA(' $','###,###,###,###,###0.00', %n)"),
          QStringLiteral("SAYIFORMATLA(' €','###,###,###,###,###0.00', %n)"),
          QStringLiteral("SAYIFORMATLA('###,###,###,###,###0.00',' YTL', %n)"),
          QStringLiteral("SAYIFORMATLA(#0, TL, %n)"), QStringLiteral("SAYIFORMATLA(#0,' TL', %n)"),
          QStringLiteral("TAMYAZ(%n)"), QStringLiteral("TLYAZ(%n)"), QStringLiteral("USDYAZ(%n)"),
          QStringLiteral("YENITLYAZ(%n)"), QStringLiteral("YUVARLA(%n)")}},
        {QStringLiteral("Mantık İşlevleri"), {QStringLiteral("EGER(%b, %a, %a)")}},
        {QStringLiteral("Toplu İşlemler"),
         {QStringLiteral("ENBUYUK(%n,%n)"), QStringLiteral("ENKUCUK(%n,%n)"), QStringLiteral("ORTALAMA(%n, %n)"),
          QStringLiteral("TOPLA(%n, %n)")}},
        {QStringLiteral("Metin"),
         {QStringLiteral("BUYUKHARF(%s)"), QStringLiteral("KIRP(%s)"), QStringLiteral("KOPYALA(%s, %n, %n)"),
          QStringLiteral("KUCUKHARF(%s)"), QStringLiteral("SAGDAN(%s,%n)"), QStringLiteral("SAGDANKIRP(%s)"),
          QStringLiteral("SAGDANKOPYALA(%s,%n,%n)"), QStringLiteral("SAGINADOLDUR(%s,%s,%n)"),
          QStringLiteral("SOLDAN(%s,%n)"), QStringLiteral("SOLDANKIRP(%s)"), QStringLiteral("SOLUNADOLDUR(%s,%s,%n)")}},
        {QStringLiteral("Etiket Değerleri"),
         {QStringLiteral("#ETIKETNO"), QStringLiteral("SAYAC(%n,%n)"), QStringLiteral("SAYACAGENEL(%n,%n)")}},
    };
}

} // namespace kalvora::script
