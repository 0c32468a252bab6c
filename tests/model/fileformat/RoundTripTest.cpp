// Designs survive reading and writing unchanged, in text and in the binary stream.

#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "model/shapes/Rect.h"
#include "model/fileformat/DesignFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::fileformat;

namespace {

// If the file will not open, the EXPECT records which fixture it was and readAll() gives an empty
// array, so the comparisons that follow fail instead of crashing.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(KALVORA_SOURCE_DIR "/tests/model/fileformat/data/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST(RoundTrip, EveryValueFormSurvivesReadAndWrite)
{
    const QByteArray original = fixture("every-form.bed");
    BlockDocument document;
    LoadFromTextStream(document, original);
    // Byte-for-byte equality: reading and writing again must reproduce every value form exactly as
    // the fixture lays it out.
    EXPECT_EQ(SaveToTextStream(document), original);

    // What was read is what the file says.
    QByteArray allBytes;
    // The fixture's Al property holds each byte value from 0 to 255 once, in order.
    for (int i = 0; i < 256; ++i)
        allBytes.append(char(i));
    EXPECT_EQ(document.Al(), allBytes);
    EXPECT_EQ(document.Paper().SQL.lines, QStringList({"select * from [BASKILISTESI]", "order by [SERI]"}));
    EXPECT_TRUE(document.Paper().Aciklama.startsWith(QStringLiteral("It's a test")));
    ASSERT_EQ(document.root().childCount(), 1);
    Block& rect = *document.root().child(0);
    EXPECT_EQ(rect.BlockName(), QStringLiteral("\u00C7er\u00E7eve"));
    EXPECT_EQ(rect.captionText(), QStringLiteral("Ba\u015Fl\u0131k"));
    EXPECT_EQ(rect.childCount(), 2) << "the constructor's caption gives way to the file's";
    EXPECT_FALSE(rect.Fill.Texture.picture.image().isNull());
    // Index 14 of Points and the point looked up by the name "rotatecenter" must give the same
    // centre.
    EXPECT_EQ(rect.Points[14].centre, rect.point(QStringLiteral("rotatecenter")));
}

TEST(RoundTrip, BinaryStreamCarriesTheSameDesign)
{
    const QByteArray original = fixture("every-form.bed");
    BlockDocument fromText;
    LoadFromTextStream(fromText, original);
    const QByteArray stream = SaveToBinaryStream(fromText);
    // The binary form starts with the TPF0 signature. The next checks need both directions to lose
    // nothing: stream back to text must give the fixture, and writing the stream again must give
    // the same bytes.
    ASSERT_TRUE(stream.startsWith("TPF0"));
    BlockDocument fromStream;
    LoadFromBinaryStream(fromStream, stream);
    EXPECT_EQ(SaveToTextStream(fromStream), original);
    EXPECT_EQ(SaveToBinaryStream(fromStream), stream);
}

TEST(RoundTrip, NewDocumentWithOneRectIsWrittenInOrder)
{
    BlockDocument document;
    // Set so that the written Paper carries a data source, as new-rect.bed expects.
    document.Paper().ConString = QStringLiteral("Provider=SQLite;Data Source=Barkod.sqlite;");
    document.root().AddBlock(std::make_unique<Rect>());
    const QByteArray text = SaveToTextStream(document);
    EXPECT_EQ(text, fixture("new-rect.bed"));

    // Headers and ends, each level two spaces deeper.
    QList<QByteArray> skeleton;
    // Splitting on LF alone leaves a CR on each line. trimmed() ignores it for the test, and
    // chopped() removes it from the kept line so it matches the literals below.
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith("object ") || t == "end")
            skeleton.append(line.chopped(line.endsWith('\r') ? 1 : 0));
    }
    // Point items also close with "end": keep only the block structure.
    QList<QByteArray> blocks;
    // Point items close at 8, 10 or 12 spaces, and each prefix is tested on its own, because a
    // deeper "end" does not start with a shallower indent followed by "end". Block ends at 0, 2, 4
    // and 6 spaces stay.
    for (const QByteArray& l : skeleton)
        if (!l.startsWith("            end") && !l.startsWith("          end") && !l.startsWith("        end"))
            blocks.append(l);
    EXPECT_EQ(blocks, (QList<QByteArray>{"object BlockDocument: BlockDocument", "  object Root", "    object Rect",
                                         "      object TextBlock", "      end", "    end", "  end", "end"}));
    EXPECT_TRUE(
        text.startsWith("object BlockDocument: BlockDocument\r\n  UnitType = Inch\r\n  Paper.Kind = Custom\r\n"));
    EXPECT_TRUE(text.contains("  object Root\r\n    Align = salScale\r\n"));
    EXPECT_TRUE(text.contains("    Points = <>\r\n"));
    EXPECT_TRUE(text.endsWith("      end\r\n    end\r\n  end\r\nend\r\n"));
}

TEST(RoundTrip, NamesAreMatchedWithoutRegardToCase)
{
    // Keywords, property paths, class names and enumeration members all appear in other cases.
    // "object rect" sits directly under the document with no Root around it.
    const QByteArray text = "OBJECT BlockDocument: BlockDocument\r\n"
                            "  unittype = millimeter\r\n"
                            "  paper.etiketsatir = 4\r\n"
                            "  object rect\r\n"
                            "    fill.style = fillsolid\r\n"
                            "  END\r\n"
                            "end\r\n";
    BlockDocument document;
    LoadFromTextStream(document, text);
    EXPECT_EQ(document.unitType(), UnitType::Millimeter);
    EXPECT_EQ(document.Paper().EtiketSatir, 4);
    ASSERT_EQ(document.root().childCount(), 1) << "a block straight under the document goes on the label";
    EXPECT_EQ(document.root().child(0)->className(), QStringLiteral("Rect"));
    EXPECT_EQ(document.root().child(0)->Fill.Style, FillStyleType::FillSolid);
}

TEST(RoundTrip, InchFileKeepsItsLengthsUntilConverted)
{
    BlockDocument document;
    LoadFromTextStream(document, fixture("every-form.bed"));
    const double width = document.Paper().Width;
    const double left = document.root().child(0)->Left();
    // Switching to Inch divides each length by 25.4, so a 80 mm width becomes about 3.14961. The
    // return trip gets the looser tolerance because two conversions add up their rounding.
    document.setUnitType(UnitType::Inch);
    EXPECT_NEAR(document.Paper().Width, width / 25.4, 1e-5);
    document.setUnitType(UnitType::Millimeter);
    EXPECT_NEAR(document.Paper().Width, width, 1e-4);
    EXPECT_NEAR(document.root().child(0)->Left(), left, 1e-4);
}

TEST(RoundTrip, FailedSaveKeepsThePreviousDesign)
{
    const QString dir = QStringLiteral(KALVORA_BINARY_DIR "/tests/model/fileformat/save-test");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/etiket.bed");
    BlockDocument document;
    // The first save succeeds and gives the bytes that the failed save must leave alone.
    ASSERT_TRUE(SaveToTextFile(document, path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray saved = before.readAll();
    before.close();

    // A file-size limit makes the next write fail half-way, as a full disk would.
    document.Paper().Aciklama = QString(20000, QLatin1Char('x'));
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it makes
    // the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered and the hard limit stays, so restoring the old values
    // afterwards is permitted.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    const bool ok = SaveToTextFile(document, path, &error);
    // Restored before any check, so a failing ASSERT cannot leave the limit in place for later
    // tests.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The path still holds the first save's bytes: the failed write did not touch the file that
    // was already there.
    EXPECT_EQ(after.readAll(), saved);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("etiket.bed")}) << "no temporary left";
}
