// No file in samples/ holds a path of one machine: a design names its data source and its
// pictures relative to its own folder (the designer reads them from there), and the other files
// carry no such path either. One row per file.

#include "script/ConnectionString.h"
#include "model/fileformat/BinaryStream.h"
#include "model/fileformat/TextParser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace kalvora::fileformat {
namespace {

const QString samplesDir = QStringLiteral(KALVORA_SOURCE_DIR "/samples");

std::vector<std::string> sampleFiles()
{
    std::vector<std::string> files;
    QDirIterator it(samplesDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back(QDir(samplesDir).relativeFilePath(it.next()).toStdString());
    std::sort(files.begin(), files.end());
    return files;
}

// A path from the root of a file system: "/..." or "\\...", or a drive letter "C:\..." / "C:/...".
bool isAbsolutePath(QStringView path)
{
    if (path.startsWith(u'/') || path.startsWith(u'\\'))
        return true;
    return path.size() > 2 && path[0].isLetter() && path[1] == u':' && (path[2] == u'\\' || path[2] == u'/');
}

// The path a string property may hold: a connection string's data source, else the text itself.
QString pathIn(const PropertyNode& property)
{
    if (property.path.endsWith("ConString"))
        return script::ConnectionString::parse(property.value.text).value(u"Data Source");
    return property.value.text;
}

void collectAbsolutePaths(const ObjectNode& node, QStringList& found)
{
    for (const PropertyNode& property : node.properties) {
        std::vector<QString> texts;
        if (property.value.kind == Value::Kind::String)
            texts.push_back(pathIn(property));
        for (const Value& item : property.value.items)
            texts.push_back(item.text);
        for (const QString& text : texts)
            if (isAbsolutePath(text))
                found << QString::fromLatin1(property.path) + QStringLiteral(" = ") + text;
    }
    for (const ObjectNode& child : node.children)
        collectAbsolutePaths(child, found);
}

// Files that are not designs: the folders under which a machine keeps its users' and build files.
QStringList machineFoldersIn(const QByteArray& bytes)
{
    static const QRegularExpression folder(QStringLiteral(R"((/(home|work|tmp|root|Users)/|:\\Users\\))"));
    QStringList found;
    for (auto it = folder.globalMatch(QString::fromUtf8(bytes)); it.hasNext();)
        found << it.next().captured();
    return found;
}

class SampleFile : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleFile, NamesNoPathOfOneMachine)
{
    QFile file(samplesDir + QLatin1Char('/') + QString::fromStdString(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QStringList found;
    if (GetParam().ends_with(".bed"))
        collectAbsolutePaths(looksLikeBinaryStream(bytes) ? readBinaryStream(bytes) : parseObjectText(bytes), found);
    else
        found = machineFoldersIn(bytes);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleFile, ::testing::ValuesIn(sampleFiles()), caseName);

} // namespace
} // namespace kalvora::fileformat
