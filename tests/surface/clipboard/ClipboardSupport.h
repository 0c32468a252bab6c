#pragma once

// Helpers of the clipboard suite: a block's design text, and an editor holding a label with one
// focused block.

#include "model/document/BlockDocument.h"
#include "model/fileformat/ObjectWriter.h"
#include "model/fileformat/TextWriter.h"
#include "surface/BlockEditor.h"

#include <QList>
#include <QRegularExpression>

#include <memory>

namespace kalvora::testing {

// The block as its own root object in the design text.
inline QByteArray blockText(const Block& block)
{
    fileformat::TextSink sink;
    fileformat::writeBlock(block, sink);
    return sink.take();
}

// The same without the block's own Left and Top lines (its children keep theirs), every real
// to the six digits a single-precision value of the binary stream keeps.
inline QByteArray blockTextApartFromPosition(const Block& block)
{
    static const QRegularExpression real(QStringLiteral("^(\\s*[\\w.]+ = )(-?\\d+\\.\\d+)\r?$"));
    QByteArray kept;
    for (const QByteArray& line : blockText(block).split('\n')) {
        if (line.startsWith("  Left = ") || line.startsWith("  Top = "))
            continue;
        const QRegularExpressionMatch m = real.match(QString::fromLatin1(line));
        kept += m.hasMatch() ? (m.captured(1) + QString::number(m.captured(2).toDouble(), 'g', 6)).toLatin1() : line;
        kept += '\n';
    }
    return kept;
}

// Puts the block on the editor's label with the given box (document units) and focuses it.
inline Block& placeFocused(TBlockEditor& editor, std::unique_ptr<Block> block, QRectF box)
{
    Block& placed = *block;
    editor.document()->root().AddBlock(std::move(block));
    placed.SetBounds(box.left(), box.top(), box.width(), box.height(), 0, false);
    placed.setFlagWord(placed.FlagWord() | BlockFlag::Focused);
    return placed;
}

} // namespace kalvora::testing
