#pragma once

#include "script/FormatFieldValue.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace kalvora::dialogs {

// One entry of the format dialog's example lists.
struct FormatExample {
    QString pattern;     // the GFormat it sets
    QString description; // shown after a date example
    bool other = false;  // "Diğer": the pattern comes from the own-pattern box
};

// The example list of a kind ("Metin", "Sayı", "Tarih"), in the order shown.
std::vector<FormatExample> formatExamples(script::TFormatSekli kind);

// How the list shows an example: "Yok" for text, the number 1234343,354 with the pattern, the
// date-time `now` with the pattern followed by the description; "Diğer" as it is.
QString exampleText(script::TFormatSekli kind, const FormatExample& example, const QDateTime& now,
                    const script::LocaleFormats& formats);

// The sample a kind's live example formats when the block's field gives no value.
script::Value kindSample(script::TFormatSekli kind, const QDateTime& now);

} // namespace kalvora::dialogs
