// One block as a binary object stream: what is read back is detached and complete, and writing it
// again gives the same bytes; malformed streams stop with the reader's message.

#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/BlockStream.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"
#include "model/shapes/Ellipse.h"
#include "model/shapes/Line.h"
#include "model/shapes/Rect.h"
#include "model/shapes/VertexShape.h"

#include "TestSupport.h"

#include <QFile>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::fileformat;

namespace {

// Gives a block its bounds on a Root, as the editor places it, and takes it off again.
std::unique_ptr<Block> placed(std::unique_ptr<Block> block, const QRectF& bounds, double angle = 0)
{
    // SetBounds is called only while the block sits on a Root. RemoveBlock then hands ownership
    // back before the temporary Root is destroyed, so the returned block has no parent.
    Root root;
    // The pointer is kept because ownership moves into the Root on the next line, and both
    // SetBounds and RemoveBlock still need the block.
    Block* raw = block.get();
    root.AddBlock(std::move(block));
    raw->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height(), angle, false);
    return root.RemoveBlock(raw);
}

std::unique_ptr<Block> rectWithCaption()
{
    auto rect = std::make_unique<Rect>();
    // The caption holds non-ASCII letters, so the round trip also covers string encoding.
    rect->setCaptionText(QStringLiteral("Ba\u015Fl\u0131k"));
    rect->Fill.Color = 0xFFFF8000;
    return placed(std::move(rect), {5, 6, 30, 12});
}

std::unique_ptr<Block> textBlock()
{
    auto text = std::make_unique<TextBlock>();
    text->Text = QStringLiteral("Fiyat: 12,50 \u20BA");
    text->FontSize = 14;
    return placed(std::move(text), {2, 3, 40, 8});
}

std::unique_ptr<Block> barcode()
{
    // The barcode holds a 13-digit value with its text switched off, so a value that differs from
    // the constructor's is written to the stream.
    auto code = std::make_unique<TYeniBarkod>();
    code->BarkodYazi = QStringLiteral("8690000000016");
    code->YaziGoster = false;
    return placed(std::move(code), {1, 1, 50, 20});
}

// Two selected blocks grouped on a Root, then taken off it.
std::unique_ptr<Block> groupOfTwo()
{
    Root root;
    auto rect = std::make_unique<Rect>();
    auto ellipse = std::make_unique<Ellipse>();
    Block* first = rect.get();
    Block* second = ellipse.get();
    root.AddBlock(std::move(rect));
    root.AddBlock(std::move(ellipse));
    first->SetBounds(10, 10, 5, 5, 0, false);
    second->SetBounds(20, 30, 10, 10, 0, false);
    // GroupKeepsItsMembers expects both blocks in the group, so the Focused block is gathered
    // along with the Selected one. It also expects the ellipse's bounds (20, 30) to read back as
    // (10, 20), which is relative to the group's corner at (10, 10).
    first->addFlags(BlockFlag::Selected);
    second->addFlags(BlockFlag::Focused);
    return root.RemoveBlock(root.GroupSelection());
}

std::unique_ptr<Block> line()
{
    auto block = std::make_unique<Line>();
    // The line is set by its two end points and never goes through placed, so it is written
    // without a SetBounds call.
    addLineEnds(*block, {3, 4}, {30, 18});
    return block;
}

std::unique_ptr<Block> polygon()
{
    auto shape = std::make_unique<Polygon>();
    shape->addVertex(0, 0);
    shape->addVertex(1, 0);
    shape->addVertex(0.5, 1);
    return placed(std::move(shape), {0, 0, 20, 20});
}

std::unique_ptr<Block> galleryShape(const char* className)
{
    // The result of findBlockClass is used directly, so the class name must be registered. The 30
    // degree angle puts a rotated shape in the stream.
    return placed(findBlockClass(className)->create(), {4, 4, 16, 12}, 30);
}

struct StreamCase {
    const char* name;
    std::function<std::unique_ptr<Block>()> make;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every point reference resolved to the point it names, in the whole subtree.
void expectCentresResolved(const Block& block)
{
    for (const auto& p : block.Points) {
        // A point with no CenterPointName must have a null centre. Any other point must point at
        // the entry its own block finds under that name. The check then recurses into every child.
        if (p->CenterPointName.isEmpty())
            EXPECT_EQ(p->centre, nullptr) << p->Name.toStdString();
        else
            EXPECT_EQ(p->centre, block.Points.find(p->CenterPointName)) << p->Name.toStdString();
    }
    for (const auto& child : block.children())
        expectCentresResolved(*child);
}

class BlockStreamRoundTrip : public ::testing::TestWithParam<StreamCase> {};

void writeSeed(const QString& path, const QByteArray& stream)
{
    QFile file(path);
    // ASSERT_TRUE in a void function only returns from writeSeed; the test goes on when a seed
    // file cannot be opened.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(stream);
}

QString readError(QByteArrayView data)
{
    // The message is returned so that tests can compare it with EXPECT_EQ, and "(no error)" shows
    // up in the failure output when reading succeeds. Exceptions other than ReadError are not
    // caught here.
    try {
        readBlockStream(data);
    } catch (const ReadError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST_P(BlockStreamRoundTrip, ReadsBackDetachedAndWritesTheSameBytes)
{
    const std::unique_ptr<Block> source = GetParam().make();
    const QByteArray stream = writeBlockStream(*source);
    // Every stream must start with the four bytes "TPF0".
    ASSERT_TRUE(stream.startsWith("TPF0"));
    // These streams are the blockstream fuzz target's seeds: KALVORA_BLOCKSTREAM_SEEDS=FOLDER writes them.
    if (const char* seeds = std::getenv("KALVORA_BLOCKSTREAM_SEEDS"))
        writeSeed(QString::fromLocal8Bit(seeds) + QLatin1Char('/') + QLatin1String(GetParam().name), stream);

    const std::unique_ptr<Block> read = readBlockStream(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->parent(), nullptr);
    EXPECT_EQ(&read->classInfo(), &source->classInfo());
    // Equal child counts mean the caption read from the stream replaces the constructor's caption
    // instead of being added next to it.
    EXPECT_EQ(read->childCount(), source->childCount()) << "the constructor's caption gives way to the stream's";
    EXPECT_EQ(read->Points.count(), source->Points.count());
    EXPECT_EQ(read->GetBounds(), source->GetBounds());
    EXPECT_EQ(read->captionText(), source->captionText());
    // Reading must leave the block out of its loading state, and expectCentresResolved must find
    // every point reference linked.
    EXPECT_FALSE(read->loading());
    expectCentresResolved(*read);
    // Writing what was read back must give the original bytes exactly.
    EXPECT_EQ(writeBlockStream(*read), stream);
}

INSTANTIATE_TEST_SUITE_P(Classes, BlockStreamRoundTrip,
                         ::testing::Values(StreamCase{"RectWithCaption", rectWithCaption},
                                           StreamCase{"TextBlock", textBlock}, StreamCase{"TYeniBarkod", barcode},
                                           StreamCase{"GroupOfTwo", groupOfTwo}, StreamCase{"Line", line},
                                           StreamCase{"PolygonWithVertices", polygon},
                                           StreamCase{"GalleryOutlineShape", [] { return galleryShape("Arrow1"); }},
                                           StreamCase{"GalleryCornerShape", [] { return galleryShape("Triangle"); }}),
                         [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

TEST(BlockStream, GroupKeepsItsMembers)
{
    const std::unique_ptr<Block> group = readBlockStream(writeBlockStream(*groupOfTwo()));
    // Child 0 is the group's caption, so the two members are children 1 and 2.
    ASSERT_EQ(group->childCount(), 3); // caption + members
    EXPECT_TRUE(group->child(1)->Grouped);
    EXPECT_EQ(group->child(1)->parent(), group.get());
    EXPECT_EQ(&group->child(2)->classInfo(), &Ellipse::staticClassInfo());
    EXPECT_EQ(group->child(2)->GetBounds(), QRectF(10, 20, 10, 10));
}

TEST(BlockStream, MalformedStreamsGiveTheReadersMessage)
{
    const QByteArray rect = writeBlockStream(*rectWithCaption());
    // An empty buffer and a text-form object are both rejected as invalid streams before any
    // object is read. A binary stream cut 3 bytes short fails while reading instead.
    EXPECT_EQ(readError(""), msg::invalidStream());
    EXPECT_EQ(readError("object Rect\r\nend\r\n"), msg::invalidStream());
    EXPECT_EQ(readError(rect.left(rect.size() - 3)), msg::streamReadError());
    QByteArray unknown = rect;
    // "Gizm" has the same 4 bytes as "Rect", so the stream keeps its length and only the class
    // lookup fails.
    unknown.replace(5, 4, "Gizm"); // the class name's bytes
    EXPECT_EQ(readError(unknown), msg::classNotFound(QStringLiteral("Gizm")));
}

TEST(BlockStream, RootObjectMustBeABlockToPlace)
{
    BlockDocument document;
    document.root().AddBlock(rectWithCaption());
    // A whole document's binary stream starts with a BlockDocument, which is not a known block
    // class. A Root is found but cannot be placed.
    EXPECT_EQ(readError(SaveToBinaryStream(document)), msg::classNotFound(QStringLiteral("BlockDocument")));
    EXPECT_EQ(readError(writeBlockStream(document.root())), msg::notAPlaceableBlock(QStringLiteral("Root")));
}
