#pragma once

#include "model/document/Block.h"

namespace kalvora {

// Rich text, kept as RTF.
class ZenginYazi : public Block {
public:
    ZenginYazi();

    // The RTF stream, one character per byte.
    QString RichYazi;
    bool SozcukKaydir = false; // word wrap in the rich-text editor

    // The RTF bytes behind RichYazi (the low byte of each character) and back.
    QByteArray rtf() const;
    void setRtf(const QByteArray& bytes);
    // The rich text a new block starts with.
    static QByteArray sampleRtf();

    // The box, then the rich text in the box inset by the outline width.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
