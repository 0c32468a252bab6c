#include "model/text/rtf/RtfWriter.h"

#include "model/document/Windows1254.h"
#include "model/text/rtf/RaisedText.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

namespace kalvora {

namespace {

constexpr int twipsPerPoint = 20;

// Fonts whose bytes are their characters (character set 2 in the font table).
bool isSymbolFont(const QString& family)
{
    static const QString names[] = {QStringLiteral("Symbol"),      QStringLiteral("Wingdings"),
                                    QStringLiteral("Wingdings 2"), QStringLiteral("Wingdings 3"),
                                    QStringLiteral("Webdings"),    QStringLiteral("Marlett")};
    return std::any_of(std::begin(names), std::end(names),
                       [&](const QString& name) { return family.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray hexByte(uchar byte)
{
    // Hex digits are lowercase and padded to two, so byte 7 gives \'07.
    return "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
}

// Text as RTF: ASCII as it is, other characters as bytes of the font's code page (Windows-1254,
// or the byte itself in a symbol font) and as \uN where the code page has none.
QByteArray escaped(const QString& text, bool symbol = false)
{
    QByteArray out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Backslash and braces are escaped so the reader sees them as text.
        if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u == '\t')
            out += "\\tab ";
        else if (u == QChar::LineSeparator)
            out += "\\line ";
        else if (u >= 0x20 && u < 0x80)
            out += char(u);
        else if (symbol && u >= 0x80 && u <= 0xFF)
            out += hexByte(uchar(u));
        else if (const QByteArray b = unicodeToWindows1254(QString(c)); !symbol && u >= 0x80 && b != "?")
            out += hexByte(uchar(b[0]));
        else
            out += "\\u" + QByteArray::number(qint16(u)) + "?";
    }
    return out;
}

class Tables {
public:
    explicit Tables(const QTextDocument& document)
    {
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                add(it.fragment().charFormat());
    }

    // The family's index in the font table, which is its \fN number.
    int font(const QTextCharFormat& f) const { return int(indexOf(m_fonts, family(f))); }
    static bool symbol(const QTextCharFormat& f) { return isSymbolFont(family(f)); }
    int color(const QTextCharFormat& f) const
    {
        // Colour table entries are numbered from 1, after the empty automatic entry. 0 means no
        // \cf is written.
        return f.hasProperty(QTextFormat::ForegroundBrush) ? int(indexOf(m_colors, f.foreground().color())) + 1 : 0;
    }

    QByteArray header() const
    {
        // The header always declares \ansicpg1254, to match the bytes that escaped writes.
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl";
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + QByteArray::number(qulonglong(i)) + "\\fnil\\fcharset"
                   + (isSymbolFont(m_fonts[i]) ? "2 " : "162 ") + escaped(m_fonts[i]) + ";}";
        out += "}\r\n";
        // No colour table is written when no fragment sets a foreground.
        if (!m_colors.empty()) {
            out += "{\\colortbl ;";
            for (const QColor& c : m_colors)
                out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                       + QByteArray::number(c.blue()) + ";";
            out += "}\r\n";
        }
        return out + "\\viewkind4\\uc1";
    }

private:
    static QString family(const QTextCharFormat& f)
    {
        // A name ends at ';' in the font table.
        const QStringList families = f.fontFamilies().toStringList();
        // Only the first family counts, cut at ';' and trimmed. An empty name falls back to a
        // default family.
        const QString name = families.isEmpty() ? QString() : families.first().section(u';', 0, 0).trimmed();
        return name.isEmpty() ? QStringLiteral("Arial") : name;
    }

    template <class T> static std::size_t indexOf(const std::vector<T>& list, const T& v)
    {
        // Returns list.size() when the value is absent.
        return std::size_t(std::find(list.begin(), list.end(), v) - list.begin());
    }

    void add(const QTextCharFormat& f)
    {
        if (indexOf(m_fonts, family(f)) == m_fonts.size())
            m_fonts.push_back(family(f));
        if (f.hasProperty(QTextFormat::ForegroundBrush) && indexOf(m_colors, f.foreground().color()) == m_colors.size())
            m_colors.push_back(f.foreground().color());
    }

    std::vector<QString> m_fonts;
    std::vector<QColor> m_colors;
};

QByteArray paragraphFormat(const QTextBlock& block)
{
    const QTextBlockFormat f = block.blockFormat();
    QByteArray out = "\\pard";
    // A list paragraph gets a bullet group. The reader sets the bullet from \pn and \pnlvlblt, and
    // skips \pntext.
    if (block.textList())
        out += "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'B7}}";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    // The tests run in this order, so a mixed alignment writes its first match. Left alignment, or
    // none, writes \ql.
    out += a & Qt::AlignHCenter ? "\\qc" : a & Qt::AlignRight ? "\\qr" : a & Qt::AlignJustify ? "\\qj" : "\\ql";
    // Margins and indents in points become twips, and zero writes nothing. For example, 36 points
    // gives \li720.
    if (const int li = qRound(f.leftMargin() * twipsPerPoint))
        out += "\\li" + QByteArray::number(li);
    if (const int fi = qRound(f.textIndent() * twipsPerPoint))
        out += "\\fi" + QByteArray::number(fi);
    return out + ' ';
}

QByteArray characterFormat(const QTextCharFormat& f, const Tables& tables)
{
    QByteArray out = "\\f" + QByteArray::number(tables.font(f));
    // A format without a point size is written at 12 points, which is \fs24.
    const double points = f.fontPointSize() > 0 ? f.fontPointSize() : 12;
    out += "\\fs" + QByteArray::number(qRound(points * 2));
    // Any weight from Bold upwards writes \b.
    if (f.fontWeight() >= QFont::Bold)
        out += "\\b";
    if (f.fontItalic())
        out += "\\i";
    if (f.fontUnderline())
        out += "\\ul";
    if (f.fontStrikeOut())
        out += "\\strike";
    if (const int c = tables.color(f))
        out += "\\cf" + QByteArray::number(c);
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    if (const int raised = f.intProperty(RaisedHalfPoints); raised != 0)
        out += (raised > 0 ? "\\up" : "\\dn") + QByteArray::number(std::abs(raised));
    return out + ' ';
}

} // namespace

QByteArray writeRtf(const QTextDocument& document)
{
    const Tables tables(document);
    QByteArray out = tables.header();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        // \par goes between paragraphs, with none after the last.
        if (b != document.begin())
            out += "\\par\r\n";
        out += paragraphFormat(b);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Each fragment is a group of its own, so its formatting ends at its closing brace.
            out += '{' + characterFormat(format, tables) + escaped(it.fragment().text(), Tables::symbol(format)) + '}';
        }
    }
    return out + "\r\n}\r\n";
}

} // namespace kalvora
