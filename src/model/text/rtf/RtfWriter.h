#pragma once

// Writes a QTextDocument as RTF with the formatting that RtfReader understands. Characters of
// Windows-1254 are written as \'xx, all others as \uN with '?' for readers without Unicode.

#include <QByteArray>

class QTextDocument;

namespace kalvora {

QByteArray writeRtf(const QTextDocument& document);

} // namespace kalvora
