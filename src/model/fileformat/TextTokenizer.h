#pragma once

// Tokens of the object text: identifiers, strings ('...' and #n pieces), integers, reals with an
// optional s/c/d suffix, and single characters.

#include "model/fileformat/ObjectTree.h"

#include <QByteArrayView>

namespace kalvora::fileformat {

enum class Token : std::uint8_t { Eof, Symbol, String, Integer, Float, Char };

class TextTokenizer {
public:
    explicit TextTokenizer(QByteArrayView text);

    Token next();
    Token token() const { return m_token; }
    char charToken() const { return m_char; }
    int line() const { return m_tokenLine; }

    QByteArrayView symbol() const { return m_symbol; }
    bool symbolIs(const char* keyword) const; // letter case ignored
    const QString& string() const { return m_string; }
    std::int64_t integer() const { return m_integer; }
    long double real() const { return m_real; }
    Value::Kind realKind() const { return m_realKind; }

    // Reads hexadecimal digit pairs up to "}" (after "{" was the current token); leaves "}"
    // as the current token.
    QByteArray hexToBinary();

    [[noreturn]] void error(const QString& what) const;

private:
    const char* m_p;
    const char* m_end;
    bool m_utf8;
    int m_line = 1;
    int m_tokenLine = 1;
    Token m_token = Token::Eof;
    char m_char = 0;
    QByteArrayView m_symbol;
    QString m_string;
    std::int64_t m_integer = 0;
    long double m_real = 0;
    Value::Kind m_realKind = Value::Kind::Extended;

    void skipBlanks();
    Token readString();
    Token readNumber();
    bool readQuoted();
    bool readCharCode();
};

} // namespace kalvora::fileformat
