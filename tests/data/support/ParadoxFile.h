#pragma once

// Paradox tables for the tests, written with pxlib.

#include "data/support/SampleData.h"

#include <QFile>

// pxlib's header declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

#include <functional>

#include <iconv.h>

namespace kalvora::test {

struct ParadoxField {
    const char* name;
    char type; // pxfAlpha, pxfLong, ...
    int length;
};

// Writes a table of `fields` in the DOS `codePage`; `fill` sets the values of record `r`
// (created empty, null unless set) and is called for r = 0 .. records-1. Texts are bytes of
// the code page (see inCodePage).
inline void writeParadoxTable(const QString& path, const std::vector<ParadoxField>& fields, int records,
                              const std::function<void(pxdoc_t*, int r, pxval_t** values)>& fill, int codePage = 1254)
{
    QFile::remove(path);
    pxdoc_t* doc = PX_new();
    const int count = int(fields.size());
    auto* spec = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t) * std::size_t(count), "fields"));
    for (int i = 0; i < count; ++i)
        spec[i] = {PX_strdup(doc, fields[std::size_t(i)].name), fields[std::size_t(i)].type,
                   fields[std::size_t(i)].length, 0};
    PX_create_file(doc, spec, count, QFile::encodeName(path).constData(), pxfFileTypNonIndexDB);
    PX_set_value(doc, "codepage", float(codePage));
    for (int r = 0; r < records; ++r) {
        std::vector<pxval_t> cells(static_cast<std::size_t>(count));
        std::vector<pxval_t*> values(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            cells[std::size_t(i)] = {1, fields[std::size_t(i)].type, {}};
            values[std::size_t(i)] = &cells[std::size_t(i)];
        }
        fill(doc, r, values.data());
        PX_insert_record(doc, values.data());
    }
    PX_close(doc);
    PX_delete(doc);
}

// The text in the bytes of a DOS code page, through iconv.
inline QByteArray inCodePage(const QString& text, int codePage)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out(utf8.size() * 2 + 4, '\0');
    iconv_t cd = iconv_open(QByteArray("CP" + QByteArray::number(codePage)).constData(), "UTF-8");
    char* in = const_cast<char*>(utf8.constData());
    char* to = out.data();
    std::size_t inLeft = std::size_t(utf8.size()), outLeft = std::size_t(out.size());
    iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

inline void setText(pxval_t* value, const QByteArray& utf8)
{
    value->isnull = 0;
    value->value.str.val = const_cast<char*>(utf8.constData());
    value->value.str.len = int(utf8.size());
}

// The sample products as a Paradox table: KOD, AD (alpha), TEKRAR (long) and FIYAT (number).
inline void writeParadox(const QString& path, const std::vector<SampleRow>& rows = sampleRows(), int codePage = 1254)
{
    std::vector<QByteArray> texts;
    for (const SampleRow& row : rows)
        texts.insert(texts.end(), {inCodePage(row.code, codePage), inCodePage(row.name, codePage)});
    writeParadoxTable(
        path, {{"KOD", pxfAlpha, 10}, {"AD", pxfAlpha, 40}, {"TEKRAR", pxfLong, 4}, {"FIYAT", pxfNumber, 8}},
        int(rows.size()),
        [&](pxdoc_t*, int r, pxval_t** values) {
            const SampleRow& row = rows[std::size_t(r)];
            setText(values[0], texts[std::size_t(2 * r)]);
            setText(values[1], texts[std::size_t(2 * r + 1)]);
            values[2]->isnull = 0;
            values[2]->value.lval = long(row.repeat);
            values[3]->isnull = 0;
            values[3]->value.dval = row.price;
        },
        codePage);
}

} // namespace kalvora::test
