#pragma once

// The block classes a design file may name, and the virtual constructor over them.

#include <QByteArrayView>

#include <functional>
#include <memory>
#include <span>

namespace kalvora {

class Block;
struct ClassInfo;

struct BlockClass {
    const ClassInfo* info;
    std::function<std::unique_ptr<Block>()> create;
};

// Every class a design may name, in no particular order.
std::span<const BlockClass> blockClasses();
// The class of that name, letter case ignored; null when a design may not name it.
const BlockClass* findBlockClass(QByteArrayView name);
// A new block of that class with all its construction defaults; null for an unknown class.
std::unique_ptr<Block> createBlockOfClass(const ClassInfo& info);

} // namespace kalvora
