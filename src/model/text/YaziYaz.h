#pragma once

#include "model/document/Block.h"

namespace kalvora {

// A text box: an invisible rectangle whose caption carries the text.
class YaziYaz : public Block {
public:
    YaziYaz();
    // The box (invisible by default); the text is the caption's.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
