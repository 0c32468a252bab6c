// Every class survives the design file and the binary object stream byte for byte: with its
// construction values, and with every one of its own properties moved off its default.

#include "ClassTestSupport.h"

#include "model/fileformat/DesignFile.h"

#include <gtest/gtest.h>

namespace kalvora::test {
namespace {

// A value of the property's kind that differs from the current one.
Value changed(const PropertyInfo& p, const Value& current)
{
    // Integer adds 7 (3 becomes 10); Real becomes 2.5; Bool flips. Enum takes the last member, or
    // the first when already on the last: with 3 members, 2 becomes 0 and anything else becomes 2.
    // Set turns on every member, e.g. 3 members give bits 0b111. String is a long text with an
    // apostrophe and 70 characters outside ASCII.
    switch (p.type) {
    case PropType::Integer: return Value::makeInteger(current.integer + 7);
    case PropType::Real: return Value::makeReal(2.5);
    case PropType::Bool: return Value::makeBool(current.kind != Value::Kind::True);
    case PropType::Enum: {
        const int last = p.enumInfo->count() - 1;
        return enumValue(p.enumInfo->find(current.ident) == last ? 0 : last, *p.enumInfo);
    }
    case PropType::Set: return setValue((1u << p.enumInfo->count()) - 1, *p.enumInfo);
    case PropType::String:
        return Value::makeString(QStringLiteral("It's ") + QString(70, QChar(0x015F)) + QStringLiteral(" son"));
    default: return current;
    }
}

// Moves every writable property declared after Block's off its value.
void changeOwnProperties(Block& block)
{
    for (const PropertyInfo* p : block.classInfo().properties()) {
        // A property that Block's table finds as the same object belongs to Block and is left
        // alone.
        if (Block::staticClassInfo().find(QByteArray(p->name.data(), qsizetype(p->name.size()))) == p)
            continue;
        // Only properties that can be read, set and written are changed.
        if (p->readOnly() || p->when == WriteWhen::Never || !p->get)
            continue;
        p->set(block, changed(*p, p->get(block)));
    }
}

std::unique_ptr<Block> placedBlock(const ClassInfo& cls, bool change)
{
    std::unique_ptr<Block> block = cls.create();
    // A position and a caption off their defaults, so Block-level values are carried through the
    // round trip as well.
    block->setLeft(12.5);
    block->setTop(3.25);
    block->setCaptionText(QStringLiteral("Etiket \u015F"));
    if (change)
        changeOwnProperties(*block);
    return block;
}

struct ClassRoundTrip : ::testing::TestWithParam<const ClassInfo*> {};

void expectRoundTrips(const BlockDocument& document)
{
    // The text must load and save again byte for byte. The binary stream, loaded into an empty
    // document, must give the same text and the same binary again.
    const QByteArray text = fileformat::SaveToTextStream(document);
    const auto fromText = loadText(text);
    EXPECT_EQ(fileformat::SaveToTextStream(*fromText), text);

    const QByteArray binary = fileformat::SaveToBinaryStream(document);
    BlockDocument fromBinary;
    fileformat::LoadFromBinaryStream(fromBinary, binary);
    EXPECT_EQ(fileformat::SaveToTextStream(fromBinary), text);
    EXPECT_EQ(fileformat::SaveToBinaryStream(fromBinary), binary);
}

TEST_P(ClassRoundTrip, WithConstructionValues)
{
    expectRoundTrips(*documentWith(placedBlock(*GetParam(), false)));
}

TEST_P(ClassRoundTrip, WithEveryOwnPropertyChanged)
{
    expectRoundTrips(*documentWith(placedBlock(*GetParam(), true)));
}

std::vector<const ClassInfo*> blockClassesButRoot()
{
    std::vector<const ClassInfo*> classes;
    // Root is left out of the parameterised suite and of the combined design.
    for (const ClassInfo* c : blockClasses())
        if (c->name != "Root")
            classes.push_back(c);
    return classes;
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ClassRoundTrip, ::testing::ValuesIn(blockClassesButRoot()),
                         [](const auto& info) { return std::string(info.param->name); });

// Every class, each with its own properties changed, placed on one label in registry order.
TEST(ClassRoundTrip, EveryClassInOneDesign)
{
    BlockDocument document;
    for (const ClassInfo* cls : blockClassesButRoot())
        document.root().AddBlock(placedBlock(*cls, true));
    expectRoundTrips(document);
}

} // namespace
} // namespace kalvora::test
