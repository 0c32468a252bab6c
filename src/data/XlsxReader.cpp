/*
 * Reads an .xlsx workbook from bytes in memory. xl/workbook.xml gives sheet names, relationship
 * ids and the 1904 flag, and the workbook relationships map those ids to archive members. Shared
 * strings and styles are read once into a SheetContext. Each sheet is then parsed with
 * readSheetGrid and shaped by tableFromGrid. Tables follow the order of the sheets in
 * workbook.xml.
 */
#include "data/XlsxReader.h"

#include "data/XlsxParts.h"
#include "data/ZipArchive.h"

#include <QHash>
#include <QXmlStreamReader>

namespace kalvora::data {

namespace {

struct SheetEntry {
    QString name;
    QString relation;
};

struct Workbook {
    QList<SheetEntry> sheets;
    bool date1904 = false;
};

bool isTrue(QStringView text)
{
    // "1" or "true" in any case is true. Any other text, including an absent attribute, is false.
    return text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0;
}

Workbook readWorkbook(const QByteArray& bytes)
{
    Workbook book;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"workbookPr")
            book.date1904 = isTrue(attributes.value(QLatin1String("date1904")));
        else if (xml.name() == u"sheet")
            for (const auto& a : attributes)
                if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                    book.sheets.append({attributes.value(QLatin1String("name")).toString(), a.value().toString()});
    }
    return book;
}

// The member a relationship target names, relative to the workbook's folder "xl/".
QString memberOf(const QString& target)
{
    // A leading slash names a path from the package root: "/xl/worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml".
    if (target.startsWith(u'/'))
        return target.mid(1);
    // Relative targets resolve against "xl": "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml", and "../x.xml" becomes "x.xml".
    QStringList parts = QStringLiteral("xl").split(u'/');
    for (const QString& part : target.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts.append(part);
        }
    }
    return parts.join(u'/');
}

QHash<QString, QString> readRelations(const QByteArray& bytes)
{
    QHash<QString, QString> targets;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship")
            targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                           memberOf(xml.attributes().value(QLatin1String("Target")).toString()));
    return targets;
}

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

std::optional<QList<ValueTable>> readXlsx(const QByteArray& bytes, bool header, QString* error)
{
    ZipArchive zip;
    // A bad archive and a missing workbook.xml give the same error.
    const auto workbookXml = zip.open(bytes) ? zip.read(QStringLiteral("xl/workbook.xml")) : std::nullopt;
    if (!workbookXml) {
        fail(error, QStringLiteral("Excel çalışma kitabı okunamadı"));
        return std::nullopt;
    }
    const Workbook book = readWorkbook(*workbookXml);
    const QHash<QString, QString> targets =
        readRelations(zip.read(QStringLiteral("xl/_rels/workbook.xml.rels")).value_or(QByteArray()));
    xlsx::SheetContext context;
    context.date1904 = book.date1904;
    context.sharedStrings =
        xlsx::readSharedStrings(zip.read(QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    context.styles = xlsx::readStyles(zip.read(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    QList<ValueTable> tables;
    for (const SheetEntry& sheet : book.sheets) {
        // An unknown relation gives an empty member name, which zip.read does not find.
        const auto sheetXml = zip.read(targets.value(sheet.relation));
        auto grid = sheetXml ? xlsx::readSheetGrid(*sheetXml, context) : std::nullopt;
        // One unreadable sheet discards the whole workbook, not just that sheet.
        if (!grid) {
            fail(error, QStringLiteral("%1: sayfa okunamadı").arg(sheet.name));
            return std::nullopt;
        }
        tables.append(tableFromGrid(sheet.name + u'$', std::move(*grid), header));
    }
    return tables;
}

} // namespace kalvora::data
