#pragma once

// Shared helpers of the block class tests: a document holding one block, and the lines that
// the design file writes for that block.

#include "model/fileformat/BlockClasses.h"
#include "model/document/BlockDocument.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kalvora::test {

// A new block of the named class; fails the test when the class is not registered.
std::unique_ptr<Block> makeBlock(const char* className);

// A document whose label holds the block.
std::unique_ptr<BlockDocument> documentWith(std::unique_ptr<Block> block);

// The property lines written for the first block on the label (its own level only, trimmed;
// collection items and child objects left out).
QStringList writtenLines(const BlockDocument& document);

// Reads the design text into a new document.
std::unique_ptr<BlockDocument> loadText(const QByteArray& text);

// A design text holding a single object of that class with the given property lines.
QByteArray designWith(const char* className, const QStringList& lines);

} // namespace kalvora::test
