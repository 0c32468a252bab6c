/*
 * Builds the two GS1 texts of a label, one in a single line for the barcode and one with an
 * element per line for the printed text, both with the GTIN zero-padded to 14 characters.
 */
#include "frontend/Gs1Strings.h"

namespace kalvora::frontend {

QString PadLeftZero(const QString& text, int length, QChar fill)
{
    // Never shortens the text: "123" at length 5 gives "00123", and a 15-character text comes back
    // as it is.
    if (text.size() >= length)
        return text;
    return QString(length - text.size(), fill) + text;
}

namespace {

QString gtin14(const QString& barkod)
{
    return PadLeftZero(barkod, 14, QLatin1Char('0'));
}

} // namespace

QString OptikBarkodTum(const LabelData& row)
{
    return QStringLiteral("(01)") + gtin14(row.barkod) + QStringLiteral("(21)") + row.seri + QStringLiteral("(11)")
           + row.tarih + QStringLiteral("(10)") + row.parti;
}

QString OptikYaziTum(const LabelData& row)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("(01) ") + gtin14(row.barkod) + lineBreak + QStringLiteral("(21) ") + row.seri + lineBreak
           + QStringLiteral("(11) ") + row.tarih + lineBreak + QStringLiteral("(10) ") + row.parti;
}

} // namespace kalvora::frontend
