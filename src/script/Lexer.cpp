/*
 * Splits an expression into tokens in one left-to-right pass. Blanks are skipped, and the first
 * character of each token picks the number, text, name or operator scanner. Each token keeps its
 * 1-based start position for messages, and malformed input throws SyntaxError at that position.
 */
#include "script/Lexer.h"

#include "script/ScriptMessages.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kalvora::script {

namespace {

bool isNameStart(QChar c)
{
    // '#' may only start a name and '.' may only continue one, so #ETIKETNO and a.b are each a
    // single name.
    return c.isLetter() || c == u'_' || c == u'#';
}
bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.';
}
bool isAsciiDigit(QChar c)
{
    // Accepts only ASCII digits, since from_chars in number() reads nothing else.
    return c >= u'0' && c <= u'9';
}

class Lexer {
public:
    explicit Lexer(QStringView s) : s_(s) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        for (;;) {
            while (i_ < s_.size() && s_[i_].isSpace())
                ++i_;
            if (i_ >= s_.size())
                break;
            tokens.push_back(next());
        }
        // The End token sits one past the last character, so an error at the end points just after
        // the text.
        tokens.push_back(Token{TokenKind::End, {}, {}, int(s_.size()) + 1});
        return tokens;
    }

private:
    Token next()
    {
        const QChar c = s_[i_];
        if (isAsciiDigit(c))
            return number();
        if (c == u'\'')
            return text();
        if (isNameStart(c))
            return name();
        return symbol();
    }

    Token number()
    {
        const qsizetype start = i_;
        skipDigits();
        bool real = false;
        // A point counts only when a digit follows it; in "1." the number stops at 1, and the lone
        // '.' then fails in symbol().
        if (i_ + 1 < s_.size() && s_[i_] == u'.' && isAsciiDigit(s_[i_ + 1])) {
            ++i_;
            skipDigits();
            real = true;
        }
        if (hasExponent()) {
            // hasExponent has already seen a digit after the optional sign, so "2e" stays the
            // number 2 followed by the name e.
            i_ += (s_[i_ + 1] == u'+' || s_[i_ + 1] == u'-') ? 2 : 1;
            skipDigits();
            real = true;
        }
        const std::string ascii = s_.mid(start, i_ - start).toLatin1().toStdString();
        Token t{TokenKind::Number, QString::fromLatin1(ascii.data(), qsizetype(ascii.size())), {}, int(start) + 1};
        qint64 whole = 0;
        const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), whole);
        // Whole literals that fit qint64 stay integers; 9223372036854775808 overflows here and is
        // read as a double instead.
        if (!real && r.ec == std::errc()) {
            t.number = whole;
            return t;
        }
        double value = 0;
        const auto rr = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        const bool tiny =
            ascii.find("e-") != std::string::npos || ascii.find("E-") != std::string::npos || ascii.starts_with("0.");
        // When a small literal such as 1e-400 comes back out of range, it reads as 0, while an
        // overflowing 1e400 is rejected as too large.
        if (rr.ec == std::errc::result_out_of_range && tiny)
            value = 0.0;
        else if (rr.ec != std::errc() || !std::isfinite(value))
            throw SyntaxError{t.position, messages::literalTooLarge()};
        t.number = value;
        return t;
    }

    bool hasExponent() const
    {
        if (i_ >= s_.size() || (s_[i_] != u'e' && s_[i_] != u'E'))
            return false;
        qsizetype k = i_ + 1;
        if (k < s_.size() && (s_[k] == u'+' || s_[k] == u'-'))
            ++k;
        return k < s_.size() && isAsciiDigit(s_[k]);
    }

    void skipDigits()
    {
        while (i_ < s_.size() && isAsciiDigit(s_[i_]))
            ++i_;
    }

    Token text()
    {
        Token t{TokenKind::Text, {}, {}, int(i_) + 1};
        ++i_;
        for (;;) {
            // An unclosed text is reported at its opening quote.
            if (i_ >= s_.size())
                throw SyntaxError{t.position, messages::unclosedText()};
            const QChar c = s_[i_++];
            if (c != u'\'') {
                t.text += c;
            } else if (i_ < s_.size() && s_[i_] == u'\'') {
                t.text += c;
                ++i_;
            } else {
                return t;
            }
        }
    }

    Token name()
    {
        const qsizetype start = i_++;
        while (i_ < s_.size() && isNamePart(s_[i_]))
            ++i_;
        return Token{TokenKind::Name, s_.mid(start, i_ - start).toString(), {}, int(start) + 1};
    }

    Token symbol()
    {
        // Two-character operators are tried first so that <= is not split into < and =.
        static constexpr const char16_t* twoCharOperators[] = {u"<=", u">=", u"<>", u"!="};
        Token t{TokenKind::Operator, {}, {}, int(i_) + 1};
        for (const char16_t* op : twoCharOperators) {
            if (s_.mid(i_).startsWith(QStringView(op))) {
                t.text = QString::fromUtf16(op);
                i_ += 2;
                return t;
            }
        }
        const QChar c = s_[i_++];
        switch (c.unicode()) {
        case u'(': t.kind = TokenKind::LeftParen; break;
        case u')': t.kind = TokenKind::RightParen; break;
        case u',': t.kind = TokenKind::Comma; break;
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'^':
        case u'&':
        case u'=':
        case u'<':
        case u'>':
        case u'!': break;
        default: throw SyntaxError{t.position, messages::unknownCharacter(QString(c))};
        }
        t.text = QString(c);
        return t;
    }

    // Only a view: the expression must outlive the Lexer, and tokens copy their text out of it.
    QStringView s_;
    qsizetype i_ = 0;
};

} // namespace

std::vector<Token> tokenize(QStringView expression)
{
    return Lexer(expression).run();
}

} // namespace kalvora::script
