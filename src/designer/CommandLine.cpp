/*
 * Turns the argument list into a CommandLine in one left-to-right pass. Switches set flags,
 * switches with a value take the next argument through the value helper, and everything else
 * becomes a piece of the design path. The first unknown -- option or missing value stops parsing
 * with an error text. Repeated switches overwrite earlier values, so "--pdf a.pdf --pdf b.pdf"
 * keeps b.pdf.
 */
#include "designer/CommandLine.h"

#include "designer/ReprintOptions.h"

namespace kalvora::app {

std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString* error)
{
    CommandLine cl;
    QStringList positional;
    auto fail = [error](const QString& text) -> std::optional<CommandLine> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // Advances i past the value it takes. Returns false when nothing follows, as with a
        // trailing "--png".
        auto value = [&](QString& into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments[++i];
            return true;
        };
        if (arg == QLatin1String("/yaz")) {
            cl.printDialog = true;
        } else if (arg == QLatin1String("/hemen")) {
            cl.printNow = true;
        } else if (arg == QLatin1String("--png")) {
            if (!value(cl.pngOut))
                return fail(QStringLiteral("--png needs a file name"));
        } else if (arg == QLatin1String("--resave")) {
            if (!value(cl.resaveOut))
                return fail(QStringLiteral("--resave needs a file name"));
        } else if (arg == QLatin1String("--pdf")) {
            if (!value(cl.pdfOut))
                return fail(QStringLiteral("--pdf needs a file name"));
        } else if (arg == QLatin1String("--preview-pdf")) {
            if (!value(cl.previewPdfOut))
                return fail(QStringLiteral("--preview-pdf needs a file name"));
        } else if (arg == QLatin1String("--calibration-page")) {
            if (!value(cl.calibrationPrinter))
                return fail(QStringLiteral("--calibration-page needs a printer name"));
        } else if (arg == QLatin1String("--help")) {
            cl.help = true;
        } else if (arg == QLatin1String("--version")) {
            cl.version = true;
        } else if (arg == QLatin1String("--dpi")) {
            QString text;
            bool ok = false;
            // ok stays false when no value follows, so missing and non-numeric values share one
            // error. "--dpi 600" is accepted, and "--dpi 0" is rejected.
            if (value(text))
                cl.dpi = text.toInt(&ok);
            if (!ok || cl.dpi < 1 || cl.dpi > 4800)
                return fail(QStringLiteral("--dpi needs a resolution between 1 and 4800"));
        } else if (arg == QLatin1String("--no-verify")) {
            cl.verify = false;
        } else if (arg == QLatin1String("--print-log")) {
            cl.printLog = true;
        } else if (arg == QLatin1String("--reprint") || arg == QLatin1String("--labels")) {
            // parseReprintOption gets the same value helper, so it can take arguments from the
            // list. A false result gives a message naming the switch and what it needs.
            if (!parseReprintOption(cl, arg, value))
                return fail(QStringLiteral("%1 needs %2")
                                .arg(arg, arg == QLatin1String("--reprint") ? QStringLiteral("a run number")
                                                                            : QStringLiteral("a label range FROM-TO")));
        } else if (arg.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1").arg(arg));
        } else {
            positional.append(arg);
        }
    }
    // A path with spaces given without quotes arrives in pieces; the pieces are the path.
    cl.design = positional.join(QLatin1Char(' ')).trimmed();
    return cl;
}

} // namespace kalvora::app
