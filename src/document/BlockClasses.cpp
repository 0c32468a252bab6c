#include "document/BlockClasses.h"

#include "document/Block.h"
#include "document/Root.h"
#include "document/TextBlock.h"
#include "document/shapes/Ellipse.h"
#include "document/shapes/Rect.h"

#include <vector>

namespace kalvora {

namespace {

template <class T>
BlockClass entry()
{
    return {&T::staticClassInfo(), []() -> std::unique_ptr<Block> { return std::make_unique<T>(); }};
}

const std::vector<BlockClass>& table()
{
    static const std::vector<BlockClass> classes = {
        entry<Root>(),
        entry<Block>(),
        entry<TextBlock>(),
        entry<StretchTextBlock>(),
        entry<SembolYazi>(),
        entry<Rect>(),
        entry<NewRect>(),
        entry<Ellipse>(),
    };
    return classes;
}

} // namespace

std::span<const BlockClass> blockClasses() { return table(); }

const BlockClass* findBlockClass(QByteArrayView name)
{
    for (const BlockClass& c : table()) {
        const QByteArrayView n(c.info->name.data(), qsizetype(c.info->name.size()));
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

std::unique_ptr<Block> createBlockOfClass(const ClassInfo& info)
{
    for (const BlockClass& c : table())
        if (c.info == &info)
            return c.create();
    return nullptr;
}

} // namespace kalvora
