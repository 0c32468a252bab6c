#pragma once

#include "document/Block.h"

namespace kalvora {

// A rectangle with rounded corners; the `radpoint` grip sets the radius.
class RoundRect : public Block {
public:
    RoundRect();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
