#pragma once

#include "model/document/Block.h"

namespace kalvora {

// An embedded object. Without an object container on this platform its storage is kept
// byte for byte and only its box is drawn.
class OleBlock : public Block {
public:
    OleBlock();

    // The object's storage stream, one character per byte.
    QString SaveS;

    QByteArray storage() const;
    void setStorage(const QByteArray& bytes);

    // Fills and outlines the box; the object itself cannot be shown here.
    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
