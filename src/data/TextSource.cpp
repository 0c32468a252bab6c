/*
 * Turns a text-source connection string into a list of files and CSV options, then loads each file
 * into the database as a table. textSourceOf reads either Jet extended properties or the program's
 * own Separator, Decimal, Header and Unicode parts, never both. loadTextSource parses each file
 * with readCsv and hands the result to loadMemoryTable.
 */
#include "data/TextSource.h"

#include "data/MemoryTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kalvora::data {

namespace {

bool isYes(const QString& text, bool otherwise)
{
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty())
        return otherwise;
    // Example: "evet" or "1" is yes, and "No" or any other word is no; only empty text falls back
    // to the default.
    return t == u"YES" || t == u"TRUE" || t == u"1" || t == u"EVET";
}

QChar separatorOf(const QString& text)
{
    if (text.compare(u"TAB", Qt::CaseInsensitive) == 0 || text == u"\t")
        return u'\t';
    // Example: ";" gives ';', "TAB" or a tab character gives a tab, and empty text gives a comma;
    // longer text uses only its first character.
    return text.isEmpty() ? QChar(u',') : text.front();
}

// Jet's "text;HDR=Yes;FMT=Delimited(;)" extended properties.
void readJetProperties(const QString& extended, CsvOptions& options)
{
    const script::ConnectionString props = script::ConnectionString::parse(extended);
    // The header defaults to yes; Unicode is set only by CharacterSet=Unicode.
    options.header = isYes(props.value(u"HDR"), true);
    options.unicode = props.value(u"CharacterSet").compare(u"Unicode", Qt::CaseInsensitive) == 0;
    static const QRegularExpression delimited(QStringLiteral("FMT\\s*=\\s*Delimited\\((.)\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Example: "FMT=Delimited(;)" gives ';'. Without that form or TabDelimited, the separator
    // keeps its CsvOptions default, as the decimal separator always does on this path.
    const auto match = delimited.match(extended);
    if (match.hasMatch())
        options.separator = match.captured(1).front();
    else if (extended.contains(QLatin1String("TabDelimited"), Qt::CaseInsensitive))
        options.separator = u'\t';
}

QStringList filesOf(const QString& path)
{
    const QFileInfo info(path);
    // A path that is not a folder, even a missing one, is kept as is; opening it in loadTextSource
    // reports any problem.
    if (!info.isDir())
        return {path};
    QStringList files;
    const QDir dir(path);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.csv"), QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

} // namespace

TextSource textSourceOf(const script::ConnectionString& cs)
{
    TextSource source;
    source.files = filesOf(cs.value(u"Data Source"));
    // With extended properties present, the Separator, Decimal, Header and Unicode parts are
    // ignored.
    if (cs.has(u"Extended Properties")) {
        readJetProperties(cs.value(u"Extended Properties"), source.options);
        return source;
    }
    source.options.separator = separatorOf(cs.value(u"Separator"));
    const QString decimal = cs.value(u"Decimal");
    if (!decimal.isEmpty())
        source.options.decimalSeparator = decimal.front();
    source.options.header = isYes(cs.value(u"Header"), true);
    source.options.unicode = isYes(cs.value(u"Unicode"), false);
    return source;
}

bool loadTextSource(QSqlDatabase& db, const TextSource& source, QString* error)
{
    for (const QString& path : source.files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
        const CsvTable table = readCsv(file.readAll(), source.options);
        // The table is named after the file name with its extension, such as "sales.csv". The
        // first failure stops the loop, with the message set by loadMemoryTable.
        if (!loadMemoryTable(db, QFileInfo(path).fileName(), table, source.options.decimalSeparator, error))
            return false;
    }
    return true;
}

} // namespace kalvora::data
