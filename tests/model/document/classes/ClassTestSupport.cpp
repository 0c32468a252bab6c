/*
 * Helpers that build and inspect design files for the class tests. designWith writes a design text
 * holding one object of a named class with given property lines, loadText parses such text into a
 * new document, documentWith wraps an already made block, and writtenLines saves a document and
 * returns the property lines of its first block.
 */
#include "ClassTestSupport.h"

#include "model/fileformat/DesignFile.h"

#include <gtest/gtest.h>

namespace kalvora::test {

std::unique_ptr<Block> makeBlock(const char* className)
{
    const ClassInfo* cls = findBlockClass(className);
    // A failed class lookup records a test failure and returns nullptr.
    EXPECT_NE(cls, nullptr) << className;
    return cls ? cls->create() : nullptr;
}

std::unique_ptr<BlockDocument> documentWith(std::unique_ptr<Block> block)
{
    auto document = std::make_unique<BlockDocument>();
    document->root().AddBlock(std::move(block));
    return document;
}

QStringList writtenLines(const BlockDocument& document)
{
    const QString text = QString::fromLatin1(fileformat::SaveToTextStream(document));
    const QStringList all = text.split(QStringLiteral("\r\n"));
    const QString propertyIndent(6, QLatin1Char(' '));
    QStringList lines;
    bool inBlock = false;
    for (const QString& line : all) {
        // Skip down to the first block under the root (four-space "object "), then stop at its own
        // four-space "end".
        if (!inBlock) {
            inBlock = line.startsWith(QStringLiteral("    object "));
            continue;
        }
        if (line == QStringLiteral("    end"))
            break;
        // Keep lines indented exactly six spaces that neither open nor close a nested object;
        // deeper lines have a space at position 6.
        if (line.startsWith(propertyIndent) && line.at(6) != QLatin1Char(' ')
            && !line.mid(6).startsWith(QStringLiteral("object ")) && line.mid(6) != QStringLiteral("end"))
            lines.append(line.trimmed());
    }
    return lines;
}

std::unique_ptr<BlockDocument> loadText(const QByteArray& text)
{
    auto document = std::make_unique<BlockDocument>();
    fileformat::LoadFromTextStream(*document, text);
    return document;
}

QByteArray designWith(const char* className, const QStringList& lines)
{
    QByteArray text = "object BlockDocument: BlockDocument\r\n  object Root\r\n    object ";
    text += className;
    text += "\r\n";
    for (const QString& line : lines)
        text += "      " + line.toLatin1() + "\r\n";
    text += "    end\r\n  end\r\nend\r\n";
    return text;
}

} // namespace kalvora::test
