/*
 * Compares a barcode's content with what was drawn and read back. contentFindings checks before
 * reading: whether the content could be encoded, and for GS1 its check digits. readFinding checks
 * the decode outcome: that it was read, that a GS1 symbol carries the expected identifier, and
 * that the text matches through sameContent, which accepts the forms a reader may return.
 */
#include "print/verify/SymbolContent.h"

#include "encoders/linear/DigitRules.h"
#include "model/barcode/capture/DrawnSymbol.h"
#include "print/verify/Gs1CheckDigits.h"
#include "print/verify/SymbologyRules.h"
#include "print/verify/VerifyMessages.h"

namespace kalvora::print {

namespace {

bool isCodabarGuard(QChar c)
{
    // The guard letters are matched case-insensitively.
    return QStringLiteral("ABCDTNE*").contains(c.toUpper());
}

QString withoutCodabarGuards(const QString& text)
{
    // Guards are removed only when both ends have one; a single guard leaves the text as it is.
    if (text.size() >= 2 && isCodabarGuard(text.front()) && isCodabarGuard(text.back()))
        return text.mid(1, text.size() - 2);
    return text;
}

QString withCheckDigit(const QString& digits)
{
    const std::string text = digits.toStdString();
    // Empty or non-digit content is returned unchanged, so the comparison then fails as it would
    // without the check digit.
    if (text.empty() || !encoders::AllDigits(text))
        return digits;
    return digits + QChar(encoders::Mod10CheckDigit(text));
}

// Each accepted form is tried in turn. For UPC-E an 8-character read such as "01234565" matches
// content "123456" (the middle six) or "0123456" (the first seven).
bool sameContent(const DrawnSymbol& symbol, const QString& read)
{
    const QString& content = symbol.content;
    if (read == content)
        return true;
    if (symbologyRule(symbol.symbology).addsCheckDigit && read == withCheckDigit(content))
        return true;
    // Also accepts a read that adds a check character after the content.
    if (symbol.checkCharacter && read.size() == content.size() + 1 && read.startsWith(content))
        return true;
    if (symbol.symbology == u"UPC-E" && read.size() == 8)
        return read.mid(1, 6) == content || read.left(7) == content;
    if (symbol.symbology == u"Codabar")
        return withoutCodabarGuards(read) == withoutCodabarGuards(content);
    return false;
}

// The encoder's reason without the "Hata:" its error box puts first, on one line.
QString reasonOf(const QString& error)
{
    QString reason = error.simplified();
    // "Hata:" is five characters, so mid(5) drops exactly that prefix.
    if (reason.startsWith(QStringLiteral("Hata:")))
        reason = reason.mid(5).trimmed();
    return reason;
}

// Control characters made visible: GS as <GS>.
QString shown(QString text)
{
    // GS is ASCII 29, the GS1 field separator, which would otherwise be invisible in a message.
    return text.replace(QChar(29), QStringLiteral("<GS>"));
}

} // namespace

std::vector<SymbolFinding> contentFindings(const DrawnSymbol& symbol)
{
    // A symbol that could not be encoded gets one finding and skips the GS1 check; without the
    // encoder's reason the bare text is used.
    if (!symbol.encoded()) {
        const QString reason = reasonOf(symbol.error);
        return {{reason.isEmpty() ? QString::fromUtf16(NotEncodableBareRule)
                                  : QString::fromUtf16(NotEncodableRule).arg(reason)}};
    }
    if (symbol.gs1)
        if (const auto wrong = findGs1CheckDigitError(symbol.content))
            return {{QString::fromUtf16(Gs1CheckDigitRule).arg(wrong->identifier, wrong->found, wrong->expected)}};
    return {};
}

std::optional<SymbolFinding> readFinding(const DrawnSymbol& symbol, const DecodeOutcome& outcome)
{
    // The checks run in order: unreadable, then GS1 identifier, then content, and only the first
    // finding is returned.
    if (!outcome.read)
        return SymbolFinding{QString::fromUtf16(UnreadableRule)};
    if (symbol.gs1) {
        const QString identifier = QString::fromLatin1(symbologyRule(symbol.symbology).gs1Identifier);
        if (outcome.identifier != identifier)
            return SymbolFinding{QString::fromUtf16(Gs1IdentifierRule).arg(identifier, outcome.identifier)};
    }
    if (!sameContent(symbol, outcome.text))
        return SymbolFinding{QString::fromUtf16(ContentMismatchRule).arg(shown(outcome.text), shown(symbol.content))};
    return std::nullopt;
}

} // namespace kalvora::print
