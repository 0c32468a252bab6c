#pragma once

// Reads rich text in RTF into a QTextDocument: fonts, sizes, bold, italic, underline,
// strike-out, colours, paragraph alignment, bullets, indents, super- and subscript, and the
// characters of the Windows code pages (\'xx by the font's character set or \ansicpg, \uN).
// Malformed input never fails: what cannot be understood is skipped.

#include <QByteArray>

class QTextDocument;

namespace kalvora {

void readRtf(const QByteArray& rtf, QTextDocument& document);

} // namespace kalvora
