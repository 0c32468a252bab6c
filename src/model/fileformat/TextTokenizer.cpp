/*
 * Splits object text into tokens one at a time. next() skips blanks, records the token's line, and
 * dispatches on the first byte to an identifier, a string, a number or a single character. The
 * current token's data sits in members read through accessors. m_symbol is a view into the input
 * text, so the text must outlive its use. Quoted pieces and #codes are decoded into one QString,
 * with non-ASCII bytes read as UTF-8 when the text starts with a BOM and as Windows-1254
 * otherwise. Errors throw ReadError tagged with the current token's line.
 */
#include "model/fileformat/TextTokenizer.h"

#include "model/document/Windows1254.h"
#include "model/fileformat/ReadError.h"

#include <charconv>
#include <string>

namespace kalvora::fileformat {

namespace {

bool isIdentStart(unsigned char c)
{
    // Bytes from 0x80 up count as identifier characters, so multi-byte identifiers pass through as
    // raw bytes.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool isIdentChar(unsigned char c)
{
    return isIdentStart(c) || (c >= '0' && c <= '9');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

TextTokenizer::TextTokenizer(QByteArrayView text) : m_p(text.data()), m_end(text.data() + text.size()), m_utf8(false)
{
    // The UTF-8 byte order mark is skipped, and it switches how non-ASCII bytes in quoted strings
    // are decoded.
    if (text.startsWith("\xEF\xBB\xBF")) {
        m_p += 3;
        m_utf8 = true;
    }
    // Reads the first token, so the parser starts with a token already current.
    next();
}

void TextTokenizer::error(const QString& what) const
{
    throw ReadError(msg::onLine(what, m_tokenLine));
}

bool TextTokenizer::symbolIs(const char* keyword) const
{
    return m_token == Token::Symbol && m_symbol.compare(QByteArrayView(keyword), Qt::CaseInsensitive) == 0;
}

void TextTokenizer::skipBlanks()
{
    // Every byte up to and including space counts as a blank. Only '\n' advances the line, so
    // "\r\n" counts once.
    while (m_p < m_end && static_cast<unsigned char>(*m_p) <= ' ') {
        if (*m_p == '\n')
            ++m_line;
        ++m_p;
    }
}

Token TextTokenizer::next()
{
    skipBlanks();
    m_tokenLine = m_line;
    if (m_p >= m_end)
        return m_token = Token::Eof;
    const auto c = static_cast<unsigned char>(*m_p);
    if (isIdentStart(c)) {
        const char* start = m_p;
        while (m_p < m_end && isIdentChar(static_cast<unsigned char>(*m_p)))
            ++m_p;
        m_symbol = QByteArrayView(start, m_p - start);
        return m_token = Token::Symbol;
    }
    if (c == '\'' || c == '#')
        return readString();
    // A '-' starts a number only when a digit or '$' follows; otherwise it becomes a Char token.
    if (isDigit(char(c)) || c == '$' || (c == '-' && m_p + 1 < m_end && (isDigit(m_p[1]) || m_p[1] == '$')))
        return readNumber();
    m_char = char(c);
    ++m_p;
    return m_token = Token::Char;
}

Token TextTokenizer::readString()
{
    m_string.clear();
    // Adjacent pieces with no blank between them make one string, so 'ab'#10'c' gives "ab", a line
    // feed and "c".
    while (m_p < m_end && (*m_p == '\'' || *m_p == '#')) {
        const bool ok = *m_p == '\'' ? readQuoted() : readCharCode();
        if (!ok)
            error(msg::invalidString());
    }
    return m_token = Token::String;
}

bool TextTokenizer::readQuoted()
{
    ++m_p; // opening quote
    std::string bytes;
    bool ascii = true;
    for (;;) {
        if (m_p >= m_end || *m_p == '\r' || *m_p == '\n')
            return false;
        if (*m_p == '\'') {
            // A doubled quote inside a quoted piece stands for one quote character.
            if (m_p + 1 < m_end && m_p[1] == '\'') {
                bytes.push_back('\'');
                m_p += 2;
                continue;
            }
            ++m_p;
            break;
        }
        ascii = ascii && static_cast<unsigned char>(*m_p) < 0x80;
        bytes.push_back(*m_p++);
    }
    // An all-ASCII piece is taken as Latin-1; only pieces with higher bytes depend on the
    // encoding.
    if (ascii)
        m_string.append(QLatin1StringView(bytes.data(), qsizetype(bytes.size())));
    else if (m_utf8)
        m_string.append(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    else
        m_string.append(windows1254ToUnicode(QByteArray(bytes.data(), qsizetype(bytes.size()))));
    return true;
}

bool TextTokenizer::readCharCode()
{
    ++m_p; // '#'
    unsigned code = 0;
    bool any = false;
    if (m_p < m_end && *m_p == '$') {
        ++m_p;
        // "#$" takes hexadecimal digits, as #$41; any code above 0xFFFF makes the string invalid.
        for (int h; m_p < m_end && (h = hexValue(*m_p)) >= 0; ++m_p, any = true) {
            code = code * 16 + unsigned(h);
            if (code > 0xFFFF)
                return false;
        }
    } else {
        for (; m_p < m_end && isDigit(*m_p); ++m_p, any = true) {
            code = code * 10 + unsigned(*m_p - '0');
            if (code > 0xFFFF)
                return false;
        }
    }
    // A '#' with no digits after it is an invalid string constant.
    if (!any)
        return false;
    m_string.append(QChar(char16_t(code)));
    return true;
}

Token TextTokenizer::readNumber()
{
    const char* start = m_p;
    const bool negative = *m_p == '-';
    if (negative)
        ++m_p;
    if (*m_p == '$') {
        ++m_p;
        const char* digits = m_p;
        while (m_p < m_end && hexValue(*m_p) >= 0)
            ++m_p;
        std::uint64_t v = 0;
        if (m_p == digits || std::from_chars(digits, m_p, v, 16).ec != std::errc())
            error(msg::invalidPropertyValue());
        // The hexadecimal digits are read as unsigned and then negated, so -$10 gives -16. More
        // digits than 64 bits can hold make from_chars fail.
        m_integer = negative ? -std::int64_t(v) : std::int64_t(v);
        return m_token = Token::Integer;
    }
    bool isFloat = false;
    while (m_p < m_end && isDigit(*m_p))
        ++m_p;
    // A '.' counts only when a digit follows, so in "1." the point is left as the next token.
    if (m_p + 1 < m_end && *m_p == '.' && isDigit(m_p[1])) {
        isFloat = true;
        ++m_p;
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        const char* e = m_p + 1;
        if (e < m_end && (*e == '+' || *e == '-'))
            ++e;
        // An 'e' with no digits after it is not consumed, so "2e" ends the number at 2.
        if (e < m_end && isDigit(*e)) {
            isFloat = true;
            m_p = e;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
    }
    const char* numberEnd = m_p;
    // Without a suffix the real is Extended. A suffix sets the kind and forces a real, so "3c" is
    // a Currency 3, not an integer.
    m_realKind = Value::Kind::Extended;
    if (m_p < m_end) {
        switch (*m_p) {
        case 's':
        case 'S':
            m_realKind = Value::Kind::Single;
            isFloat = true;
            ++m_p;
            break;
        case 'c':
        case 'C':
            m_realKind = Value::Kind::Currency;
            isFloat = true;
            ++m_p;
            break;
        case 'd':
        case 'D':
            m_realKind = Value::Kind::Date;
            isFloat = true;
            ++m_p;
            break;
        default: break;
        }
    }
    if (!isFloat) {
        // start includes any '-', which from_chars accepts for a signed type.
        if (std::from_chars(start, numberEnd, m_integer).ec == std::errc())
            return m_token = Token::Integer;
        // Too large for 64 bits: keep it as a real.
    }
    // from_chars ignores the C locale: "." is the decimal separator whatever the user's settings.
    if (std::from_chars(start, numberEnd, m_real).ec != std::errc())
        error(msg::invalidPropertyValue());
    return m_token = Token::Float;
}

QByteArray TextTokenizer::hexToBinary()
{
    QByteArray out;
    int high = -1;
    for (;;) {
        skipBlanks();
        // The line is recorded for each byte, so an error inside a multi-line block reports the
        // line it occurs on.
        m_tokenLine = m_line;
        if (m_p >= m_end)
            error(msg::invalidBinary());
        if (*m_p == '}')
            break;
        const int v = hexValue(*m_p);
        if (v < 0)
            error(msg::invalidBinary());
        ++m_p;
        if (high < 0) {
            high = v;
        } else {
            out.append(char(high * 16 + v));
            high = -1;
        }
    }
    // An odd number of hexadecimal digits is invalid.
    if (high >= 0)
        error(msg::invalidBinary());
    // Steps past "}" but reports it as the current Char token, matching what the parser expects
    // after a value.
    ++m_p;
    m_token = Token::Char;
    m_char = '}';
    return out;
}

} // namespace kalvora::fileformat
