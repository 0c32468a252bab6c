/*
 * Turns PrinterSettings into a text record and back, and copies settings between a record and a
 * QPrinter. Encoding writes the header, then one key=value line per setting with a percent-encoded
 * value, then the unknown lines as they were. Decoding requires the header, hands each line to
 * readKey and keeps every line it cannot read, so foreign content survives a round trip.
 * settingsOf and applySettings touch only resolution, copies, duplex and colour mode, and the
 * sheet size fields pass through them unchanged.
 */
#include "print/PrinterSettingsRecord.h"

#include <QUrl>

namespace kalvora::print {

namespace {

constexpr QByteArrayView Header = "Kalvora printer settings 1";

QByteArray line(QByteArrayView key, const QString& value)
{
    // Percent encoding turns '=', line breaks and non-ASCII into %XX, so each value stays on one
    // line; "A=B" is written as "A%3DB".
    return key.toByteArray() + '=' + QUrl::toPercentEncoding(value) + '\n';
}

QByteArray line(QByteArrayView key, int value)
{
    return line(key, QString::number(value));
}

// Reads one known key into the settings; false for a key this version does not know.
bool readKey(PrinterSettings& s, QByteArrayView key, const QString& value)
{
    // toInt gives 0 for text that is not a number, so copies then becomes 1, duplex becomes
    // DuplexNone, and any colour code other than GrayScale reads as Color. When a key appears
    // twice, the later line wins.
    const int number = value.toInt();
    if (key == "printer")
        s.printer = value;
    else if (key == "resolution")
        s.resolution = number;
    else if (key == "copies")
        s.copies = qMax(1, number);
    else if (key == "duplex")
        s.duplex =
            number >= 0 && number <= QPrinter::DuplexShortSide ? QPrinter::DuplexMode(number) : QPrinter::DuplexNone;
    else if (key == "color")
        s.colorMode = number == QPrinter::GrayScale ? QPrinter::GrayScale : QPrinter::Color;
    else if (key == "paperWidth")
        s.paperWidth = number;
    else if (key == "paperLength")
        s.paperLength = number;
    else
        return false;
    return true;
}

} // namespace

QByteArray encodePrinterSettings(const PrinterSettings& s)
{
    QByteArray out = Header.toByteArray() + '\n';
    out += line("printer", s.printer);
    out += line("resolution", s.resolution);
    out += line("copies", s.copies);
    out += line("duplex", int(s.duplex));
    out += line("color", int(s.colorMode));
    out += line("paperWidth", s.paperWidth);
    out += line("paperLength", s.paperLength);
    // Unknown lines always come after the known keys, so decoding and encoding again moves them to
    // the end but keeps their bytes.
    for (const QByteArray& unknown : s.unknownLines)
        out += unknown + '\n';
    return out;
}

std::optional<PrinterSettings> decodePrinterSettings(const QByteArray& bytes)
{
    // The header must be followed by a line break; the header alone is refused.
    if (!bytes.startsWith(Header.toByteArray() + '\n'))
        return std::nullopt;
    PrinterSettings s;
    // A trailing line break leaves an empty last element, which the empty-line check skips.
    const QList<QByteArray> lines = bytes.mid(Header.size() + 1).split('\n');
    for (const QByteArray& l : lines) {
        if (l.isEmpty())
            continue;
        const qsizetype eq = l.indexOf('=');
        const QString value = eq < 0 ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(l.mid(eq + 1)));
        // A line with no '=' or with an unknown key is kept raw, while known keys are always
        // rewritten from the fields when encoded.
        if (eq < 0 || !readKey(s, QByteArrayView(l).first(eq), value))
            s.unknownLines.append(l);
    }
    return s;
}

PrinterSettings settingsOf(const QPrinter& printer, const QString& printerName)
{
    PrinterSettings s;
    s.printer = printerName;
    s.resolution = printer.resolution();
    // The sheet size is not read from the printer, so paperWidth and paperLength stay 0.
    s.copies = printer.copyCount();
    s.duplex = printer.duplex();
    s.colorMode = printer.colorMode();
    return s;
}

void applySettings(const PrinterSettings& s, QPrinter& printer)
{
    // A resolution of 0 leaves the printer's own, and copies below 1 are raised to 1.
    if (s.resolution > 0)
        printer.setResolution(s.resolution);
    printer.setCopyCount(qMax(1, s.copies));
    printer.setDuplex(s.duplex);
    printer.setColorMode(s.colorMode);
}

} // namespace kalvora::print
