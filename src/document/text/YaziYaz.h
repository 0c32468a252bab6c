#pragma once

#include "document/Block.h"

namespace kalvora {

// A text box: an invisible rectangle whose caption carries the text.
class YaziYaz : public Block {
public:
    YaziYaz();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
