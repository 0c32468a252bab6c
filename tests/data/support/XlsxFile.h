/*
 * Builds xlsx workbooks in memory as zip bytes for the reader tests. xlsxWorkbook writes one
 * worksheet member per XlsxSheet, the workbook with its sheet list and date system, and the
 * relationships tying each rId to its sheet file. It adds the shared strings and the fixed styles
 * from xlsxStyles, then hands all members to zipArchive. sampleXlsx feeds it the sample products
 * as shared strings and numbers, and writeFile puts any bytes on disk.
 */
#pragma once

// Minimal .xlsx workbooks for the tests, built from sheet XML, shared strings and cell styles.

#include "data/support/SampleData.h"
#include "data/support/ZipFile.h"

#include <QFile>
#include <QStringList>

namespace kalvora::test {

// rowsXml is inserted as it stands, so cell references, types and even well-formedness are up to
// the caller.
struct XlsxSheet {
    QString name;
    QString rowsXml; // the <row> elements of <sheetData>
};

// Cell styles: 0 general, 1 built-in date (14), 2 "dd.mm.yyyy hh:mm", 3 "[h]:mm", 4 "\"days\" 0".
inline QByteArray xlsxStyles()
{
    // A cell's s attribute indexes cellXfs. xf 1 points at built-in format 14, and xfs 2 to 4
    // point at the custom formats 164 to 166 declared in numFmts.
    return R"(<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="3"><numFmt numFmtId="164" formatCode="dd.mm.yyyy hh:mm"/><numFmt numFmtId="165" formatCode="[h]:mm"/><numFmt numFmtId="166" formatCode="&quot;days&quot; 0"/></numFmts><cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14" applyNumberFormat="1"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/></cellXfs></styleSheet>)";
}

inline QByteArray xlsxWorkbook(const std::vector<XlsxSheet>& sheets, const QStringList& shared, bool date1904 = false)
{
    const QString ns = QStringLiteral("xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"");
    const QString rns =
        QStringLiteral("xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"");
    QString book =
        QStringLiteral("<workbook %1 %2><workbookPr date1904=\"%3\"/><sheets>").arg(ns, rns, date1904 ? "1" : "0");
    QString rels =
        QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    std::vector<ZipMember> members;
    // Sheet i gets sheetId and relationship id i+1 and the member xl/worksheets/sheet(i+1).xml, so
    // the three stay in step. The name is escaped because it sits inside an attribute value.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        book += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>")
                    .arg(sheets[i].name.toHtmlEscaped())
                    .arg(i + 1);
        rels += QStringLiteral("<Relationship Id=\"rId%1\" Target=\"worksheets/sheet%1.xml\"/>").arg(i + 1);
        // The third field chooses deflate (true) or stored (false). Sheets, relationships and
        // shared strings are deflated while workbook and styles are stored, so reading a workbook
        // uses both kinds.
        members.push_back(
            {QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
             QStringLiteral("<worksheet %1><sheetData>%2</sheetData></worksheet>").arg(ns, sheets[i].rowsXml).toUtf8(),
             true});
    }
    QString strings = QStringLiteral("<sst %1>").arg(ns);
    for (const QString& s : shared)
        strings += s.startsWith(u'<') ? s : QStringLiteral("<si><t>%1</t></si>").arg(s.toHtmlEscaped());
    members.push_back(
        {QStringLiteral("xl/workbook.xml"), (book + QStringLiteral("</sheets></workbook>")).toUtf8(), false});
    members.push_back(
        {QStringLiteral("xl/_rels/workbook.xml.rels"), (rels + QStringLiteral("</Relationships>")).toUtf8(), true});
    // sharedStrings.xml is written even when shared is empty; it then holds only an empty sst
    // element.
    members.push_back({QStringLiteral("xl/sharedStrings.xml"), (strings + QStringLiteral("</sst>")).toUtf8(), true});
    members.push_back({QStringLiteral("xl/styles.xml"), xlsxStyles(), false});
    return zipArchive(members);
}

// The sample products as sheet URUNLER: texts as shared strings, numbers as numbers.
inline QByteArray sampleXlsx(const std::vector<SampleRow>& rows = sampleRows())
{
    // Indexes 0 to 3 are the header names. Each sample row appends its code and name, so right
    // after the append they sit at size-2 and size-1, which is 4 and 5 for the first row.
    QStringList shared{QStringLiteral("KOD"), QStringLiteral("AD"), QStringLiteral("TEKRAR"), QStringLiteral("FIYAT")};
    QString xml = QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                                 "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>");
    int r = 2;
    for (const SampleRow& row : rows) {
        shared << row.code << row.name;
        xml += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"s\"><v>%2</v></c><c r=\"B%1\" t=\"s\"><v>%3</v></c>"
                              "<c r=\"C%1\"><v>%4</v></c><c r=\"D%1\"><v>%5</v></c></row>")
                   .arg(r)
                   .arg(shared.size() - 2)
                   .arg(shared.size() - 1)
                   .arg(row.repeat)
                   .arg(QString::number(row.price, 'g', 17));
        ++r;
    }
    return xlsxWorkbook({{QStringLiteral("URUNLER"), xml}}, shared);
}

// Creates or truncates the file at path and writes bytes into it.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

} // namespace kalvora::test
