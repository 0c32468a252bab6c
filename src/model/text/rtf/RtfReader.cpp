/*
 * Parses RTF in one pass over the bytes. step sends braces, control words and text their separate
 * ways. Each group copies its parent's GroupState onto a stack, and control words change the top
 * state. Text collects in m_pending and is inserted with the current character format whenever a
 * group opens or closes or a control word arrives, so each run keeps the formatting in force when
 * it was read. A paragraph's format goes onto its block at \par, at the close of the outermost
 * group, or at the end of input. Font and colour tables fill m_fonts and m_colors through their
 * group's destination.
 */
#include "model/text/rtf/RtfReader.h"

#include "model/text/rtf/CodePages.h"
#include "model/text/rtf/RaisedText.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace kalvora {

namespace {

// Where the current group's text goes: into the document, into the font or colour table, or
// nowhere.
enum class Destination { Text, FontTable, ColorTable, Skip };

struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;
    // 24 half-points is 12 points, the same size that \plain restores.
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    int color = 0;
    int vertical = 0; // 1 superscript, -1 subscript
    int raised = 0;   // half-points, \up and \dn
    int ucSkip = 1;
    Qt::Alignment align = Qt::AlignLeft;
    int leftTwips = 0, firstTwips = 0;
    bool bullet = false;
    bool ignorable = false; // after \*: skip the group unless its first word is known
};

struct Font {
    QString name;
    int codePage = 0;
};

// A group nested deeper than this is not pushed. Its braces are counted in m_overflow, so the
// matching closes pop nothing.
constexpr int maxDepth = 200;

// Characters that a text run may hold: line and paragraph breaks come only from \line and \par,
// and the document's own structure characters never come from the input.
bool isTextCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // Control characters other than tab are dropped. Raw line breaks never get here because step
    // skips them.
    if (u < 0x20)
        return u == '\t';
    return u != QChar::ParagraphSeparator && u != QChar::ObjectReplacementCharacter && u != 0xFDD0 && u != 0xFDD1
           && u != QChar::Null;
}
constexpr double twipsPerPoint = 20.0;

class Reader {
public:
    // The bottom state stands for text outside any group, and closeGroup never pops it.
    Reader(const QByteArray& rtf, QTextDocument& document) : m_in(rtf), m_cursor(&document) { m_stack.emplace_back(); }

    void run()
    {
        while (m_pos < m_in.size())
            step();
        // Text still pending when input ends, for example when the closing brace is missing, is
        // inserted anyway.
        flush();
        // If the outermost group never closed, its last paragraph gets its format here.
        if (!m_documentClosed)
            applyBlockFormat();
    }

private:
    GroupState& state() { return m_stack.back(); }

    void step()
    {
        // Raw carriage returns and line feeds are ignored. Every other plain byte is a character
        // of the current code page.
        const char c = m_in[m_pos++];
        if (c == '{')
            openGroup();
        else if (c == '}')
            closeGroup();
        else if (c == '\\')
            control();
        else if (c != '\r' && c != '\n')
            text(charOfCodePage(codePage(), uchar(c)), true);
    }

    void openGroup()
    {
        flush();
        // Beyond maxDepth the group is only counted, so formatting set inside it changes the outer
        // group's state until the matching brace.
        if (int(m_stack.size()) >= maxDepth) {
            ++m_overflow;
            return;
        }
        // The inner group starts from the outer state. ignorable is cleared so that a \* marking
        // the outer group does not carry into nested groups.
        GroupState inner = state();
        inner.ignorable = false;
        m_stack.push_back(inner);
    }

    void closeGroup()
    {
        flush();
        // A close that matches a group too deep to push pops nothing.
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        // A stack size of 2 means the outermost group is the one closing, normally {\rtf1 ...}.
        if (m_stack.size() == 2 && !m_documentClosed) {
            // The document's own group ends: its last paragraph keeps the formats set inside.
            applyBlockFormat();
            m_documentClosed = true;
        }
        // A stray '}' with only the bottom state left pops nothing.
        if (m_stack.size() > 1)
            m_stack.pop_back();
    }

    void control()
    {
        // A backslash at the very end of input is dropped.
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        // A non-letter after the backslash is a control symbol, one character long.
        if (!std::isalpha(uchar(c))) {
            ++m_pos;
            symbol(c);
            return;
        }
        QByteArray word;
        // A control word is capped at 32 letters. Any letters after that are read by step as text.
        while (m_pos < m_in.size() && std::isalpha(uchar(m_in[m_pos])) && word.size() < 32)
            word += m_in[m_pos++];
        bool hasParam = false;
        long param = parameter(hasParam);
        // One space after a control word is its delimiter and is consumed.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        // Pending text goes out with the format in force before this word changes it.
        flush();
        controlWord(word, hasParam, int(param));
    }

    long parameter(bool& hasParam)
    {
        bool negative = false;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        long value = 0;
        int digits = 0;
        // Only the first 9 digits count, so the value fits an int. For example, \fs1234567890
        // reads as 123456789.
        while (m_pos < m_in.size() && std::isdigit(uchar(m_in[m_pos]))) {
            if (digits++ < 9)
                value = value * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        // A lone '-' with no digits counts as no parameter, with the value 0.
        hasParam = digits > 0;
        return negative ? -value : value;
    }

    void symbol(char c)
    {
        switch (c) {
        case '\'': hexByte(); break;
        case '*': state().ignorable = true; break;
        case '~': text(QChar(0x00A0), true); break;
        case '_': text(QChar(0x2011), true); break;
        case '\\':
        case '{':
        case '}': text(QChar(uchar(c)), true); break;
        // A backslash before a raw line break ends the paragraph, as \par does.
        case '\r':
        case '\n': paragraph(); break;
        default: break;
        }
    }

    // \'xx: up to two hex digits; whatever follows that is not a digit stays for the reader.
    void hexByte()
    {
        int byte = 0;
        int digits = 0;
        // For example, \'4A reads two digits and gives 4*16+10 = 74.
        while (digits < 2 && m_pos < m_in.size() && std::isxdigit(uchar(m_in[m_pos]))) {
            const char d = m_in[m_pos++];
            byte = byte * 16 + (std::isdigit(uchar(d)) ? d - '0' : (std::tolower(uchar(d)) - 'a' + 10));
            ++digits;
        }
        if (digits > 0)
            text(charOfCodePage(codePage(), uchar(byte)), true);
    }

    int codePage() const
    {
        const auto f = m_fonts.find(m_stack.back().font);
        if (f != m_fonts.end() && f->second.codePage != 0)
            return f->second.codePage;
        return m_ansiCodePage;
    }

    void controlWord(const QByteArray& w, bool hasParam, int p);
    void characterWord(const QByteArray& w, bool hasParam, int p);
    bool paragraphWord(const QByteArray& w, int p);
    void destinationWord(const QByteArray& w);

    void text(QChar c, bool countsForSkip)
    {
        if (countsForSkip && m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        if (!isTextCharacter(c))
            return;
        switch (state().destination) {
        case Destination::Text: m_pending += c; break;
        case Destination::FontTable: fontTableText(c); break;
        case Destination::ColorTable:
            // Each ';' ends one colour-table entry. An entry with no \red, \green or \blue stays
            // an invalid QColor, as the leading automatic entry does.
            if (c == ';')
                m_colors.push_back(m_color), m_color = QColor();
            break;
        case Destination::Skip: break;
        }
    }

    void fontTableText(QChar c)
    {
        // A name goes under the font number set by \f inside the font table's group. Text before
        // any \f goes under font -1.
        Font& f = m_fonts[state().font];
        if (c == ';')
            f.name = f.name.trimmed();
        else
            f.name += c;
    }

    QTextCharFormat charFormat() const;
    void flush();
    void paragraph();
    void applyBlockFormat();

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    // Groups opened beyond maxDepth and not yet closed.
    int m_overflow = 0;
    std::map<int, Font> m_fonts;
    std::vector<QColor> m_colors;
    QColor m_color;
    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    int m_skipChars = 0;
    QString m_pending;
    // Set once the outermost group has closed, so its last paragraph's format is applied only
    // once.
    bool m_documentClosed = false;
};

void Reader::controlWord(const QByteArray& w, bool hasParam, int p)
{
    const bool ignorable = state().ignorable;
    state().ignorable = false;
    if (w == "pn" || w == "pnlvlblt") {
        state().bullet = true;
        // The bullet is also set on the enclosing group, because \pn sits in a group of its own
        // whose state is popped when that group closes.
        m_stack[m_stack.size() > 1 ? m_stack.size() - 2 : 0].bullet = true;
        // The rest of the \pn group, such as its bullet text, is skipped.
        state().destination = Destination::Skip;
        return;
    }
    // After \*, the group is skipped whatever the word is, since pn and pnlvlblt were already
    // handled above.
    if (ignorable) {
        state().destination = Destination::Skip;
        return;
    }
    if (state().destination == Destination::ColorTable) {
        // Each colour component is clamped to 0–255.
        const int v = std::clamp(p, 0, 255);
        if (w == "red")
            m_color.setRgb(v, m_color.green(), m_color.blue());
        else if (w == "green")
            m_color.setRgb(m_color.red(), v, m_color.blue());
        else if (w == "blue")
            m_color.setRgb(m_color.red(), m_color.green(), v);
        // Any other word inside the colour table is ignored.
        return;
    }
    if (w == "ansicpg")
        m_ansiCodePage = p;
    else if (w == "deff")
        m_defaultFont = p;
    else if (w == "fcharset")
        m_fonts[state().font].codePage = codePageOfCharset(p);
    else if (w == "uc")
        state().ucSkip = std::clamp(p, 0, 8);
    else if (w == "u") {
        if (p >= -32768 && p <= 65535)
            text(QChar(char16_t(p < 0 ? p + 65536 : p)), false);
        m_skipChars = state().ucSkip;
    } else if (w == "par")
        paragraph();
    else if (w == "bin")
        m_pos = std::min(m_in.size(), m_pos + qsizetype(std::max(p, 0)));
    else if (w == "line")
        text(QChar::LineSeparator, false);
    else if (w == "tab")
        text(QLatin1Char('\t'), false);
    else if (!paragraphWord(w, p)) {
        characterWord(w, hasParam, p);
        destinationWord(w);
    }
}

void Reader::characterWord(const QByteArray& w, bool hasParam, int p)
{
    GroupState& s = state();
    // A toggle word turns on when it has no parameter or any non-zero one, so \b0 turns bold off.
    const bool on = !hasParam || p != 0;
    if (w == "f")
        s.font = p;
    else if (w == "fs")
        s.halfPoints = std::clamp(p, 1, 3276);
    else if (w == "b")
        s.bold = on;
    else if (w == "i")
        s.italic = on;
    else if (w == "ul")
        s.underline = on;
    else if (w == "ulnone")
        s.underline = false;
    else if (w == "strike")
        s.strike = on;
    else if (w == "cf")
        s.color = p;
    else if (w == "super")
        s.vertical = 1;
    else if (w == "sub")
        s.vertical = -1;
    else if (w == "nosupersub")
        s.vertical = 0;
    else if (w == "up")
        s.raised = std::clamp(hasParam ? p : 6, 0, 3276);
    else if (w == "dn")
        s.raised = -std::clamp(hasParam ? p : 6, 0, 3276);
    else if (w == "plain") {
        // \plain resets character formatting to the \deff font at 12 points. Paragraph settings
        // are left as they are.
        s.font = m_defaultFont;
        s.halfPoints = 24;
        s.bold = s.italic = s.underline = s.strike = false;
        s.color = s.vertical = s.raised = 0;
    }
}

bool Reader::paragraphWord(const QByteArray& w, int p)
{
    GroupState& s = state();
    // \pard resets paragraph formatting, bullets included.
    if (w == "pard") {
        s.align = Qt::AlignLeft;
        s.leftTwips = s.firstTwips = 0;
        s.bullet = false;
    } else if (w == "ql")
        s.align = Qt::AlignLeft;
    else if (w == "qc")
        s.align = Qt::AlignHCenter;
    else if (w == "qr")
        s.align = Qt::AlignRight;
    else if (w == "qj")
        s.align = Qt::AlignJustify;
    else if (w == "li")
        s.leftTwips = std::clamp(p, -100000, 100000);
    else if (w == "fi")
        s.firstTwips = std::clamp(p, -100000, 100000);
    else if (w == "ls")
        s.bullet = true;
    else
        return false;
    return true;
}

void Reader::destinationWord(const QByteArray& w)
{
    static const QByteArray skipped[] = {
        "stylesheet",        "info",    "pict",      "header",    "footer",      "headerl",
        "headerr",           "footerl", "footerr",   "object",    "pntext",      "listtable",
        "listoverridetable", "rsidtbl", "generator", "themedata", "latentstyles"};
    // \fonttbl and \colortbl send the group's text into the tables, and the listed destinations
    // are skipped. Any other word leaves the destination unchanged.
    if (w == "fonttbl")
        state().destination = Destination::FontTable;
    else if (w == "colortbl")
        state().destination = Destination::ColorTable;
    else if (std::find(std::begin(skipped), std::end(skipped), w) != std::end(skipped))
        state().destination = Destination::Skip;
}

QTextCharFormat Reader::charFormat() const
{
    const GroupState& s = m_stack.back();
    QTextCharFormat f;
    // Before any \f the \deff font is used. A font missing from the table, or one with an empty
    // name, falls back to a default family.
    const auto font = m_fonts.find(s.font >= 0 ? s.font : m_defaultFont);
    const QString name = font != m_fonts.end() ? font->second.name.trimmed() : QString();
    f.setFontFamilies({name.isEmpty() ? QStringLiteral("Arial") : name});
    // For example, \fs21 gives 10.5 points.
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    // Colour 0 is the table's automatic entry and sets no foreground. An out-of-range or invalid
    // entry sets none either.
    if (s.color > 0 && s.color < int(m_colors.size()) && m_colors[std::size_t(s.color)].isValid())
        f.setForeground(m_colors[std::size_t(s.color)]);
    if (s.vertical != 0)
        f.setVerticalAlignment(s.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    // The raise stays in half-points here. The drawing code turns it into a baseline offset
    // through applyRaise.
    if (s.raised != 0)
        f.setProperty(RaisedHalfPoints, s.raised);
    return f;
}

void Reader::flush()
{
    if (m_pending.isEmpty())
        return;
    // The format is taken at flush time, so every caller flushes before changing the state.
    m_cursor.insertText(m_pending, charFormat());
    m_pending.clear();
}

void Reader::applyBlockFormat()
{
    const GroupState& s = m_stack.back();
    QTextBlockFormat f;
    f.setAlignment(s.align);
    // Twips become points here. For example, \li720 gives a 36-point margin.
    f.setLeftMargin(s.leftTwips / twipsPerPoint);
    f.setTextIndent(s.firstTwips / twipsPerPoint);
    m_cursor.setBlockFormat(f);
    // The block's character format lets an empty paragraph keep the current font and size.
    m_cursor.setBlockCharFormat(charFormat());
    if (!s.bullet)
        return;
    // A bullet paragraph joins the list of the paragraph before it. The list is looked up each
    // time: a list whose last paragraph was formatted anew no longer exists.
    const QTextBlock previous = m_cursor.block().previous();
    if (QTextList* list = previous.isValid() ? previous.textList() : nullptr)
        list->add(m_cursor.block());
    else
        m_cursor.createList(QTextListFormat::ListDisc);
}

void Reader::paragraph()
{
    // A \par inside a table or a skipped group adds no paragraph.
    if (state().destination != Destination::Text)
        return;
    flush();
    applyBlockFormat();
    // The new block stays unformatted until its own \par, the outermost close or the end of input
    // applies the state.
    m_cursor.insertBlock();
}

} // namespace

void readRtf(const QByteArray& rtf, QTextDocument& document)
{
    // Whatever the document held before is cleared first.
    document.clear();
    Reader(rtf, document).run();
}

} // namespace kalvora
