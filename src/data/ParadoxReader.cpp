#include "data/ParadoxReader.h"

#include "data/TableFolder.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTime>

// pxlib's header declares its functions without C linkage.
extern "C" {
#include <paradox.h>
}

#include <cstdio>
#include <iconv.h>
#include <memory>

namespace kalvora::data {

namespace {

// pxlib counts days from 1 January of year 0; Qt counts Julian days.
constexpr qint64 JulianDayOfPxDayZero = 1721425;
constexpr qint64 MsPerDay = 86400000;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using CFile = std::unique_ptr<FILE, FileCloser>;

// Turns the bytes of a DOS code page into text through iconv; without a known code page a
// byte is one character (UTF-8 when the bytes are valid UTF-8).
class CodePageText {
public:
    explicit CodePageText(int codePage)
        : m_iconv(codePage > 0 ? iconv_open("UTF-8", QByteArray("CP" + QByteArray::number(codePage)).constData())
                               : iconv_t(-1))
    {}
    ~CodePageText()
    {
        if (m_iconv != iconv_t(-1))
            iconv_close(m_iconv);
    }
    CodePageText(const CodePageText&) = delete;
    CodePageText& operator=(const CodePageText&) = delete;

    QString decode(const char* bytes, int length) const
    {
        const QByteArray raw(bytes, length);
        if (m_iconv != iconv_t(-1)) {
            QByteArray out(length * 4 + 4, Qt::Uninitialized);
            char* in = const_cast<char*>(raw.constData());
            std::size_t inLeft = std::size_t(raw.size());
            char* to = out.data();
            std::size_t outLeft = std::size_t(out.size());
            iconv(m_iconv, nullptr, nullptr, nullptr, nullptr);
            if (iconv(m_iconv, &in, &inLeft, &to, &outLeft) != std::size_t(-1))
                return QString::fromUtf8(out.constData(), qsizetype(out.size() - qsizetype(outLeft)));
        }
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(raw);
        return utf8.hasError() ? QString::fromLatin1(raw) : text;
    }

private:
    iconv_t m_iconv;
};

void keepError(pxdoc_t*, int type, const char* message, void* data)
{
    auto* error = static_cast<QString*>(data);
    if (type != PX_Warning && error->isEmpty())
        *error = QString::fromLocal8Bit(message);
}

// A pxlib document on `stream` that reports its errors into `error`; closed and deleted with
// its owner (the stream stays open).
struct PxDoc {
    PxDoc(FILE* stream, QString* error) : doc(PX_new3(keepError, nullptr, nullptr, nullptr, error))
    {
        opened = doc && PX_open_fp(doc, stream) == 0 && doc->px_head;
        // A PX_open_fp that fails on the data blocks frees its block index but leaves the
        // pointer, which PX_delete would free again.
        if (doc && !opened)
            doc->px_indexdata = nullptr;
    }
    ~PxDoc()
    {
        if (opened)
            PX_close(doc);
        if (doc)
            PX_delete(doc);
    }
    PxDoc(const PxDoc&) = delete;
    PxDoc& operator=(const PxDoc&) = delete;
    pxdoc_t* doc;
    bool opened = false;
};

// pxlib hands out memory it allocated; the reader gives it back.
QString takenText(pxdoc_t* doc, const CodePageText& text, char* bytes, int length)
{
    const QString value = text.decode(bytes, length);
    doc->free(doc, bytes);
    return value;
}

QVariant timestampOf(double ms)
{
    const auto whole = qint64(ms);
    const QDate date = QDate::fromJulianDay(whole / MsPerDay + JulianDayOfPxDayZero);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(whole % MsPerDay));
    return date.isValid() && time.isValid() ? QVariant(QDateTime(date, time)) : QVariant();
}

QVariant wholeValueOf(pxdoc_t* doc, const pxfield_t& field, char* data)
{
    long whole = 0;
    if (field.px_ftype == pxfShort) {
        short value = 0;
        if (PX_get_data_short(doc, data, field.px_flen, &value) <= 0)
            return {};
        whole = value;
    } else if (PX_get_data_long(doc, data, field.px_flen, &whole) <= 0) {
        return {};
    }
    if (field.px_ftype == pxfDate) {
        if (whole <= 0) // pxlib writes a null date as day 0
            return {};
        const QDate date = QDate::fromJulianDay(whole + JulianDayOfPxDayZero);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    if (field.px_ftype == pxfTime) {
        const QTime time = QTime::fromMSecsSinceStartOfDay(int(whole));
        return time.isValid() ? QVariant(time) : QVariant();
    }
    return qint64(whole);
}

// The value of one field of a raw record; a field of zero bytes is null.
QVariant valueOf(pxdoc_t* doc, const CodePageText& text, const pxfield_t& field, char* data)
{
    switch (field.px_ftype) {
    case pxfAlpha: {
        const int length = int(qstrnlen(data, std::size_t(field.px_flen)));
        return length > 0 ? QVariant(text.decode(data, length)) : QVariant();
    }
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
    case pxfDate:
    case pxfTime: return wholeValueOf(doc, field, data);
    case pxfLogical: {
        char value = 0;
        return PX_get_data_byte(doc, data, field.px_flen, &value) > 0 ? QVariant(value != 0) : QVariant();
    }
    case pxfNumber:
    case pxfCurrency:
    case pxfTimestamp: {
        double value = 0;
        if (PX_get_data_double(doc, data, field.px_flen, &value) <= 0)
            return {};
        return field.px_ftype == pxfTimestamp ? timestampOf(value) : QVariant(value);
    }
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb: {
        char* bytes = nullptr;
        int mod = 0, size = 0;
        const int got = PX_get_data_blob(doc, data, field.px_flen, &mod, &size, &bytes);
        const QString memo = bytes ? takenText(doc, text, bytes, std::max(size, 0)) : QString();
        return got > 0 && bytes ? QVariant(memo) : QVariant();
    }
    default: return {}; // BCD (pxlib leaks on a malformed one), binary, OLE and graphic blobs
    }
}

// Why the header cannot describe a table of `fileSize` bytes, or an empty text.
QString headerFault(const pxhead_t& head, qint64 fileSize)
{
    if (head.px_filetype != pxfFileTypIndexDB && head.px_filetype != pxfFileTypNonIndexDB)
        return QStringLiteral("bir Paradox tablosu değil (dosya türü %1)").arg(int(head.px_filetype));
    if (head.px_numfields <= 0 || head.px_numfields > MaxTableColumns)
        return QStringLiteral("alan sayısı geçersiz (%1)").arg(head.px_numfields);
    qint64 fieldBytes = 0;
    for (int i = 0; i < head.px_numfields; ++i)
        fieldBytes += head.px_fields[i].px_flen;
    if (head.px_recordsize <= 0 || fieldBytes != head.px_recordsize)
        return QStringLiteral("kayıt boyu (%1) alanların boyuna (%2) uymuyor").arg(head.px_recordsize).arg(fieldBytes);
    if (head.px_numrecords < 0 || qint64(head.px_numrecords) * head.px_recordsize > fileSize)
        return QStringLiteral("kayıt sayısı (%1) dosyanın boyunu aşıyor").arg(head.px_numrecords);
    return {};
}

std::optional<ValueTable> readOpened(pxdoc_t* doc, const QString& name, qint64 fileSize, QString* pxError,
                                     QString* error)
{
    const pxhead_t& head = *doc->px_head;
    const QString fault = headerFault(head, fileSize);
    if (!fault.isEmpty()) {
        *error = fault;
        return std::nullopt;
    }
    const CodePageText text(head.px_doscodepage);
    const pxfield_t* fields = head.px_fields;
    QByteArray record(head.px_recordsize, '\0');
    ValueTable table;
    table.name = name;
    for (int i = 0; i < head.px_numfields; ++i)
        table.fields.append(fields[i].px_fname ? text.decode(fields[i].px_fname, int(qstrlen(fields[i].px_fname)))
                                               : QStringLiteral("ALAN%1").arg(i + 1));
    for (int r = 0; r < head.px_numrecords && qint64(table.rows.size() + 1) * head.px_numfields <= MaxTableCells; ++r) {
        if (!PX_get_record(doc, r, record.data())) {
            *error = QStringLiteral("%1. kayıt okunamadı: %2").arg(r + 1).arg(*pxError);
            return std::nullopt;
        }
        QList<QVariant> row;
        row.reserve(head.px_numfields);
        char* data = record.data();
        for (int c = 0; c < head.px_numfields; ++c) {
            row.append(valueOf(doc, text, fields[c], data));
            data += fields[c].px_flen;
        }
        table.rows.append(std::move(row));
    }
    return table;
}

qint64 little16(const unsigned char* bytes)
{
    return bytes[0] | bytes[1] << 8;
}

// Whether the chain of data blocks from `first` (each block starts with the number of the
// next, 0 ending the chain) stays among the `blocks` blocks without a loop.
bool chainEnds(FILE* stream, qint64 first, qint64 headerSize, qint64 blockSize, qint64 blocks)
{
    qint64 number = first;
    for (qint64 steps = 0; number != 0; ++steps) {
        unsigned char next[2] = {};
        if (number > blocks || steps >= blocks
            || std::fseek(stream, long(headerSize + (number - 1) * blockSize), SEEK_SET) != 0
            || std::fread(next, 1, sizeof next, stream) != sizeof next)
            return false;
        number = little16(next);
    }
    return true;
}

// Why the first bytes of a file cannot start a table of `size` bytes, or an empty text: the
// header and the data blocks it announces must lie inside the file, and their chain must end,
// before pxlib reads them.
QString blockFault(FILE* stream, qint64 size)
{
    unsigned char head[0x58] = {};
    const bool read = std::fread(head, 1, sizeof head, stream) == sizeof head;
    std::rewind(stream);
    if (!read)
        return QStringLiteral("başlık eksik");
    const qint64 headerSize = little16(head + 0x02);
    const qint64 blockSize = qint64(head[0x05]) * 1024;
    const qint64 blocks = little16(head + 0x0C);
    if (blockSize < 1024 || blockSize > 32 * 1024)
        return QStringLiteral("blok boyu geçersiz (%1 bayt)").arg(blockSize);
    if (headerSize < qint64(sizeof head) || headerSize + blocks * blockSize > size)
        return QStringLiteral("başlık ve %1 veri bloğu dosyanın boyunu (%2 bayt) aşıyor").arg(blocks).arg(size);
    const bool ends = chainEnds(stream, little16(head + 0x0E), headerSize, blockSize, blocks);
    std::rewind(stream);
    return ends ? QString() : QStringLiteral("veri bloklarının zinciri bozuk");
}

// Reads the table from an open stream whose blocks lie inside the file; `memoFile` (may be
// empty) is the .mb file.
std::optional<ValueTable> readChecked(FILE* stream, qint64 size, const QString& name, const QString& memoFile,
                                      QString* fault)
{
    QString pxError;
    const PxDoc px(stream, &pxError);
    if (!px.opened) {
        *fault = pxError.isEmpty() ? QStringLiteral("başlık okunamadı") : pxError;
        return std::nullopt;
    }
    if (!memoFile.isEmpty())
        PX_set_blob_file(px.doc, QFile::encodeName(memoFile).constData());
    return readOpened(px.doc, name, size, &pxError, fault);
}

std::optional<ValueTable> readStream(FILE* stream, qint64 size, const QString& name, const QString& memoFile,
                                     QString* error)
{
    QString fault = blockFault(stream, size);
    std::optional<ValueTable> table;
    if (fault.isEmpty())
        table = readChecked(stream, size, name, memoFile, &fault);
    if (!table && error)
        *error = QStringLiteral("%1: Paradox tablosu okunamadı: %2").arg(name, fault);
    return table;
}

QString memoFileOf(const QFileInfo& table)
{
    for (const char* suffix : {".mb", ".MB", ".Mb"}) {
        const QString memo = table.dir().filePath(table.completeBaseName() + QLatin1String(suffix));
        if (QFileInfo(memo).isFile())
            return memo;
    }
    return {};
}

} // namespace

std::optional<ValueTable> readParadox(const QString& path, QString* error)
{
    const QFileInfo info(path);
    const CFile file(std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file || !info.isFile()) {
        if (error)
            *error = QStringLiteral("%1: Paradox tablosu açılamadı").arg(path);
        return std::nullopt;
    }
    return readStream(file.get(), info.size(), info.completeBaseName(), memoFileOf(info), error);
}

std::optional<ValueTable> readParadoxBytes(const QByteArray& bytes, const QString& name, QString* error)
{
    QByteArray copy = bytes;
    const CFile stream(copy.isEmpty() ? nullptr : fmemopen(copy.data(), std::size_t(copy.size()), "rb"));
    if (!stream) {
        if (error)
            *error = QStringLiteral("%1: Paradox tablosu boş").arg(name);
        return std::nullopt;
    }
    return readStream(stream.get(), copy.size(), name, {}, error);
}

std::optional<QList<ValueTable>> readParadoxSource(const QString& path, QString* error)
{
    return readTableFolder(path, QStringLiteral("*.db"), readParadox, error);
}

} // namespace kalvora::data
