// How a rich-text block draws: its box, then the rich text laid out on a page the size of the box
// at screen resolution, in twips, and drawn stretched into the box inset by the outline width.

#include "model/text/ZenginYazi.h"

#include "model/document/PaperOptions.h"
#include "model/document/ShapePainting.h"
#include "model/text/rtf/RaisedText.h"
#include "model/text/rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalvora {

namespace {

constexpr double screenDpi = 96;
constexpr double twipsPerInch = 1440;
constexpr double twipsPerPoint = 20;
constexpr double defaultTabTwips = 720;
constexpr int largestEm = 32000; // twips; a font engine's pixel size stays below this

struct Run {
    int position;
    int length;
    QTextCharFormat format;
};

// A character format whose em is given in twips: the layout then needs no device resolution, and
// widths come from the font's own advances rather than from hinted screen pixels.
QTextCharFormat inTwips(QTextCharFormat format)
{
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : 12;
    format.clearProperty(QTextFormat::FontPointSize);
    format.setProperty(QTextFormat::FontPixelSize, std::clamp(int(std::lround(points * twipsPerPoint)), 1, largestEm));
    format.setFontHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(format.font());
    applyRaise(format, metrics.ascent() + metrics.descent(), twipsPerPoint / 2);
    return format;
}

void blockInTwips(QTextCursor& cursor, const QTextBlock& block)
{
    QTextBlockFormat format = block.blockFormat();
    format.setLeftMargin(format.leftMargin() * twipsPerPoint);
    double first = format.textIndent() * twipsPerPoint;
    if (block.textList())
        first = std::max(first, 0.0); // a bullet hangs in the first line's negative indent
    format.setTextIndent(first);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
    cursor.setBlockCharFormat(inTwips(block.charFormat()));
}

// Font sizes, margins and indents, read in points, become twips.
void useTwips(QTextDocument& document)
{
    std::vector<Run> runs;
    QTextCursor cursor(&document);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        blockInTwips(cursor, b);
        for (auto it = b.begin(); !it.atEnd(); ++it)
            runs.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
    }
    for (const Run& run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(inTwips(run.format));
    }
}

// The rich text laid out for a page of `twips`.
void layOut(QTextDocument& document, QSizeF twips)
{
    useTwips(document);
    document.setDocumentMargin(0);
    document.setIndentWidth(0);
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(defaultTabTwips);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPageSize(twips);
    document.setTextWidth(twips.width());
}

} // namespace

void ZenginYazi::Draw(QPainter& painter)
{
    QPainterPath frame;
    frame.addRect(brushBox());
    fillAndStroke(painter, frame, Fill, Stroke, brushBox());

    const UnitType unit = paper() ? paper()->unit : UnitType::Millimeter;
    const double perUnit = ConvertLength(unit, UnitType::Pixel, 1.0);
    const QSizeF pixels(std::round(Width() * perUnit), std::round(Height() * perUnit));
    const QSizeF twips(std::round(pixels.width() * twipsPerInch / screenDpi),
                       std::round(pixels.height() * twipsPerInch / screenDpi));
    const double inset = Stroke.Width;
    if (twips.isEmpty() || !(Width() > inset) || !(Height() > inset))
        return;
    QTextDocument document;
    readRtf(rtf(), document);
    layOut(document, twips);
    painter.save();
    painter.translate(inset, inset);
    painter.scale((Width() - inset) / twips.width(), (Height() - inset) / twips.height());
    const QRectF page(QPointF(0, 0), twips);
    painter.setClipRect(page, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = page;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace kalvora
