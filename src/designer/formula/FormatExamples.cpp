/*
 * Builds the format dialog's example lists and the text each row shows. The number and date lists
 * end with a "Diğer" entry, which exampleText shows by its caption, while text has one entry with
 * an empty pattern. kindSample gives the value the examples are rendered with.
 */
#include "designer/formula/FormatExamples.h"

#include "script/DatePattern.h"

#include <QVariant>

namespace kalvora::dialogs {

using script::TFormatSekli;

namespace {

const QString otherCaption = QStringLiteral("Diğer");

std::vector<FormatExample> numberExamples()
{
    std::vector<FormatExample> list;
    for (const char16_t* pattern :
         {u"#,##0.00", u"#,##0.00 ¨", u"#,##0.00 ₺", u"#,##0.00 TL", u"$ #,##0.00", u"€ #,##0.00", u"#,##0 TL", u""})
        list.push_back({QString::fromUtf16(pattern), {}});
    list.push_back({{}, {}, true});
    return list;
}

std::vector<FormatExample> dateExamples()
{
    return {{QStringLiteral("dd.MM.yyyy"), QStringLiteral("-Tarih")},
            {QStringLiteral("dd MMM yyyy"), QStringLiteral("-Tarih Kısa")},
            {QStringLiteral("dd MMMM yyyy"), QStringLiteral("-Tarih Uzun")},
            {QStringLiteral("dd"), QStringLiteral("-Gün")},
            {QStringLiteral("MM"), QStringLiteral("-Ay")},
            {QStringLiteral("yyyy"), QStringLiteral("-Yıl")},
            {QStringLiteral("yy"), QStringLiteral("-Yıl 2 basamak")},
            {QStringLiteral("hh:nn:ss"), QStringLiteral("-Saat Saniye")},
            {QStringLiteral("hh:nn"), QStringLiteral("-Saat Dakika")},
            {QStringLiteral("hh"), QStringLiteral("-Saat")},
            {QStringLiteral("nn"), QStringLiteral("-Dakika")},
            {QStringLiteral("zzz"), QStringLiteral("-Sanise")},
            {{}, {}, true}};
}

} // namespace

std::vector<FormatExample> formatExamples(TFormatSekli kind)
{
    switch (kind) {
    // One entry with an empty pattern and no "Diğer" entry.
    case TFormatSekli::fmMetin: return {{}};
    case TFormatSekli::fmSayi: return numberExamples();
    case TFormatSekli::FmTarih: return dateExamples();
    }
    // Reached only for values outside the three enumerators.
    return {};
}

script::Value kindSample(TFormatSekli kind, const QDateTime& now)
{
    switch (kind) {
    case TFormatSekli::fmMetin: return QStringLiteral("Metin");
    case TFormatSekli::fmSayi: return 1234343.354;
    case TFormatSekli::FmTarih: return script::valueFromVariant(QVariant(now));
    }
    return {};
}

QString exampleText(TFormatSekli kind, const FormatExample& example, const QDateTime& now,
                    const script::LocaleFormats& formats)
{
    if (example.other)
        return otherCaption;
    switch (kind) {
    case TFormatSekli::fmMetin: return QStringLiteral("Yok");
    case TFormatSekli::fmSayi: return script::FormatFieldValue(kind, example.pattern, kindSample(kind, now), formats);
    case TFormatSekli::FmTarih: {
        // std::get throws if the date sample holds another alternative; a pattern that
        // formatDateTime cannot render shows as empty text before the description.
        const auto date = std::get<script::DateTime>(kindSample(kind, now));
        return script::formatDateTime(date, example.pattern, formats).value_or(QString()) + u' ' + example.description;
    }
    }
    return {};
}

} // namespace kalvora::dialogs
