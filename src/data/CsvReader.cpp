/*
 * Turns the bytes of a delimited file into text, walks that text row by row and cell by cell, and
 * collects the rows into a table. The first non-blank row becomes the header when the options ask
 * for one. Every row is then padded to the widest row seen or the header width, whichever is
 * larger. The field names are built from the header for that many columns.
 */
#include "data/CsvReader.h"

#include "data/FieldNames.h"

#include <QStringDecoder>

namespace kalvora::data {

namespace {

QString decodeText(const QByteArray& bytes, bool unicode)
{
    // With `unicode` set, the text is read as big-endian UTF-16 only when it starts with FE FF.
    // Any other start, including no byte-order mark at all, is read as little-endian. A leading
    // U+FEFF is dropped on both paths.
    if (unicode) {
        QStringDecoder decoder(bytes.startsWith("\xFE\xFF") ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                               QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) // not UTF-8: one character per byte
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Splits the text into rows of cells.
class Splitter {
public:
    // The splitter keeps a reference to the text, so the text must outlive it.
    Splitter(const QString& text, QChar separator) : m_text(text), m_sep(separator) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    QStringList nextRow()
    {
        QStringList cells;
        for (;;) {
            QString cell = readCell();
            // Cells past MaxCsvColumns are still read so that the position moves on, but they are
            // not kept.
            if (cells.size() < MaxCsvColumns)
                cells.append(std::move(cell));
            if (atEnd())
                return cells;
            const QChar c = m_text[m_pos++];
            // A separator starts the next cell of the same row. CR LF counts as one line end, and
            // a lone CR or LF also ends the row. Example: "a,\r\nb" gives ["a", ""], then ["b"].
            if (c == m_sep)
                continue;
            if (c == u'\r' && m_pos < m_text.size() && m_text[m_pos] == u'\n')
                ++m_pos;
            return cells;
        }
    }

private:
    QString readCell()
    {
        // A cell is read as quoted only when it starts with a quote and the separator is not
        // itself a quote.
        if (m_pos < m_text.size() && m_text[m_pos] == u'"' && m_sep != u'"')
            return readQuoted();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isBreak(m_text[m_pos]))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    QString readQuoted()
    {
        QString cell;
        // Skips the opening quote. A doubled quote adds one quote to the cell, and a single quote
        // closes it. A quote that is never closed runs to the end of the text. Example: "a""b"x,
        // gives a"bx.
        ++m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c != u'"') {
                cell += c;
            } else if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                cell += c;
                ++m_pos;
            } else {
                break;
            }
        }
        while (m_pos < m_text.size() && !isBreak(m_text[m_pos])) // text after the closing quote
            cell += m_text[m_pos++];
        return cell;
    }

    bool isBreak(QChar c) const { return c == m_sep || c == u'\n' || c == u'\r'; }

    const QString& m_text;
    QChar m_sep;
    qsizetype m_pos = 0;
};

// An empty line comes back as a single empty cell. A line such as "," gives two empty cells, so it
// is not blank and is kept.
bool isBlank(const QStringList& row)
{
    return row.size() == 1 && row.front().isEmpty();
}

} // namespace

CsvTable readCsv(const QByteArray& bytes, const CsvOptions& options)
{
    const QString text = decodeText(bytes, options.unicode);
    Splitter splitter(text, options.separator);
    QStringList headerRow;
    bool headerPending = options.header;
    CsvTable table;
    qsizetype columns = 0;
    while (!splitter.atEnd()) {
        QStringList row = splitter.nextRow();
        if (isBlank(row))
            continue;
        if (headerPending) {
            headerRow = std::move(row);
            columns = headerRow.size();
            headerPending = false;
            continue;
        }
        // The column count grows with any row wider than the header. Example: with a two-name
        // header, a three-cell row makes three columns, and fieldNamesFrom names the third one F3.
        columns = std::max(columns, row.size());
        table.rows.append(std::move(row));
    }
    for (QStringList& row : table.rows)
        while (row.size() < columns)
            row.append(QString());
    table.fields = fieldNamesFrom(headerRow, columns);
    return table;
}

} // namespace kalvora::data
