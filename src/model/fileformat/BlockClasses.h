#pragma once

// The block classes a design file may name. Each class brings its own constructor in its
// ClassInfo; this list only says which of them a design may name.

#include <QByteArrayView>

#include <span>

namespace kalvora {

struct ClassInfo;

// Every class a design may name, in no particular order.
std::span<const ClassInfo* const> blockClasses();
// The class of that name, letter case ignored; null when a design may not name it.
const ClassInfo* findBlockClass(QByteArrayView name);

} // namespace kalvora
