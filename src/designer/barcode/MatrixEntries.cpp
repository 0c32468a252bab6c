/*
 * Each function builds its `QStringList` on first use as a function-local static and returns a
 * reference to it. Every caller therefore shares one list, the reference stays valid for the life
 * of the program, and C++ makes that first initialization thread-safe. The position of an entry is
 * the value it stores, so reordering or inserting an entry shifts every later stored value.
 */
#include "designer/barcode/MatrixEntries.h"

namespace kalvora::dialogs::entries {

const QStringList& dataMatrixSizes()
{
    // 31 entries: "pfAuto" at 0, the 24 square sizes at 1 to 24 ("pf10X10" at 1, "pf144X144" at
    // 24), then the 6 rectangular ones at 25 to 30 ("pf8X18" at 25, "pf16X48" at 30).
    static const QStringList list = {
        QStringLiteral("pfAuto"),    QStringLiteral("pf10X10"),   QStringLiteral("pf12X12"),
        QStringLiteral("pf14X14"),   QStringLiteral("pf16X16"),   QStringLiteral("pf18X18"),
        QStringLiteral("pf20X20"),   QStringLiteral("pf22X22"),   QStringLiteral("pf24X24"),
        QStringLiteral("pf26X26"),   QStringLiteral("pf32X32"),   QStringLiteral("pf36X36"),
        QStringLiteral("pf40X40"),   QStringLiteral("pf44X44"),   QStringLiteral("pf48X48"),
        QStringLiteral("pf52X52"),   QStringLiteral("pf64X64"),   QStringLiteral("pf72X72"),
        QStringLiteral("pf80X80"),   QStringLiteral("pf88X88"),   QStringLiteral("pf96X96"),
        QStringLiteral("pf104X104"), QStringLiteral("pf120X120"), QStringLiteral("pf132X132"),
        QStringLiteral("pf144X144"), QStringLiteral("pf8X18"),    QStringLiteral("pf8X32"),
        QStringLiteral("pf12X26"),   QStringLiteral("pf12X36"),   QStringLiteral("pf16X36"),
        QStringLiteral("pf16X48"),
    };
    return list;
}

const QStringList& dataMatrixModes()
{
    // 5 entries, "Auto" at index 0 through "Base256" at index 4.
    static const QStringList list = {QStringLiteral("Auto"), QStringLiteral("Ascii"), QStringLiteral("C40"),
                                     QStringLiteral("Text"), QStringLiteral("Base256")};
    return list;
}

const QStringList& gs1Encodings()
{
    // 7 entries, "Auto" at index 0 through "C40" at index 6.
    static const QStringList list = {QStringLiteral("Auto"),    QStringLiteral("Ascii"), QStringLiteral("Binary"),
                                     QStringLiteral("EDIFACT"), QStringLiteral("Text"),  QStringLiteral("X12"),
                                     QStringLiteral("C40")};
    return list;
}

const QStringList& fnc1InputTypes()
{
    // Index 0 is "Separators" and index 3 is "Tilde".
    static const QStringList list = {QStringLiteral("Separators"), QStringLiteral("Percent"), QStringLiteral("Classic"),
                                     QStringLiteral("Tilde")};
    return list;
}

const QStringList& fnc1Types()
{
    // Index 0 is "None" and index 3 is "GS1".
    static const QStringList list = {QStringLiteral("None"), QStringLiteral("FirstPosition"),
                                     QStringLiteral("SecondPosition"), QStringLiteral("GS1")};
    return list;
}

const QStringList& qrLevels()
{
    // Index 0 is "L" and index 3 is "H".
    static const QStringList list = {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"),
                                     QStringLiteral("H")};
    return list;
}

const QStringList& qrModes()
{
    // "Automatic" at 0 through "Kanji" at 4.
    static const QStringList list = {QStringLiteral("Automatic"), QStringLiteral("Numeric"),
                                     QStringLiteral("Alphanumeric"), QStringLiteral("Bytes"), QStringLiteral("Kanji")};
    return list;
}

const QStringList& pdf417ErrorLevels()
{
    // "AutoEC" takes index 0, so each "ErrorN" sits at index N + 1: "Error0" at 1, "Error8" at 9.
    static const QStringList list = {QStringLiteral("AutoEC"), QStringLiteral("Error0"), QStringLiteral("Error1"),
                                     QStringLiteral("Error2"), QStringLiteral("Error3"), QStringLiteral("Error4"),
                                     QStringLiteral("Error5"), QStringLiteral("Error6"), QStringLiteral("Error7"),
                                     QStringLiteral("Error8")};
    return list;
}

const QStringList& pdf417Modes()
{
    // "Alphanumeric" at 0 through "AutoCode" at 4.
    static const QStringList list = {QStringLiteral("Alphanumeric"), QStringLiteral("Binary"),
                                     QStringLiteral("BinaryHex"), QStringLiteral("Numeric"),
                                     QStringLiteral("AutoCode")};
    return list;
}

const QStringList& pdf417Kinds()
{
    // "Standard" at 0, "Truncated" at 1, "Micro" at 2.
    static const QStringList list = {QStringLiteral("Standard"), QStringLiteral("Truncated"), QStringLiteral("Micro")};
    return list;
}

} // namespace kalvora::dialogs::entries
