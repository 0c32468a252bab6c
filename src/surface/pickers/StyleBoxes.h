#pragma once

// Drop-down pickers of one style value each. Linked to an editor they follow its focused block
// and write a choice into it; unlinked (in dialogs) they only offer a value and read it back.

#include "surface/pickers/PickerEntries.h"
#include "surface/pickers/PickerSamples.h"

#include <QComboBox>
#include <QPointer>

namespace kalvora {

class Block;
class TBlockEditor;

// A combo box whose entries draw their own samples at a fixed height.
class TbeCustomBox : public QComboBox {
    Q_OBJECT
public:
    explicit TbeCustomBox(QWidget* parent = nullptr);
    ~TbeCustomBox() override;

    TBlockEditor* Editor() const;
    // Leaves the previous editor's focus listeners and joins this one's (null unlinks).
    void setEditor(TBlockEditor* editor);
    // Shows the block's value (the editor calls this on every focus change).
    virtual void updateFrom(const Block& block) = 0;
    virtual void drawEntry(QPainter& painter, const pickers::SampleCell& cell) const = 0;

protected:
    void fillEntries(const QStringList& entries);
    virtual void writeTo(Block& block, int entry) const = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    void choose(int entry);
    QPointer<TBlockEditor> m_editor;
};

class TbeStrokeWidthBox : public TbeCustomBox {
    Q_OBJECT
public:
    explicit TbeStrokeWidthBox(QWidget* parent = nullptr);
    double value() const { return pickers::widthOfEntry(currentIndex()); } // points, 0 for none
    void updateFrom(const Block& block) override;
    void drawEntry(QPainter& painter, const pickers::SampleCell& cell) const override;

protected:
    void writeTo(Block& block, int entry) const override;
};

class TbeStrokeCapBox : public TbeCustomBox {
    Q_OBJECT
public:
    explicit TbeStrokeCapBox(QWidget* parent = nullptr);
    LineCapType value() const { return LineCapType(std::max(currentIndex(), 0)); }
    void setValue(LineCapType cap) { setCurrentIndex(int(cap) & 0x7F); }
    void updateFrom(const Block& block) override;
    void drawEntry(QPainter& painter, const pickers::SampleCell& cell) const override;

protected:
    void writeTo(Block& block, int entry) const override;
};

class TbeStrokePatternBox : public TbeCustomBox {
    Q_OBJECT
public:
    explicit TbeStrokePatternBox(QWidget* parent = nullptr);
    LinePatternType value() const { return LinePatternType(std::max(currentIndex(), 0)); }
    void setValue(LinePatternType pattern) { setCurrentIndex(int(pattern) & 0x7F); }
    void updateFrom(const Block& block) override;
    void drawEntry(QPainter& painter, const pickers::SampleCell& cell) const override;

protected:
    void writeTo(Block& block, int entry) const override;
};

// The opacity boxes share their entries and samples; they differ in the style they write.
class TbeAlphaBox : public TbeCustomBox {
    Q_OBJECT
public:
    explicit TbeAlphaBox(QWidget* parent = nullptr);
    std::uint8_t value() const { return pickers::alphaOfEntry(currentIndex()); } // 255 for none
    void setValue(std::uint8_t alpha) { setCurrentIndex(pickers::alphaEntryOf(alpha).value_or(-1)); }
    void drawEntry(QPainter& painter, const pickers::SampleCell& cell) const override;
};

class TbeStrokeAlphaBox : public TbeAlphaBox {
    Q_OBJECT
public:
    using TbeAlphaBox::TbeAlphaBox;
    void updateFrom(const Block& block) override;

protected:
    void writeTo(Block& block, int entry) const override;
};

class TbeFillAlphaBox : public TbeAlphaBox {
    Q_OBJECT
public:
    using TbeAlphaBox::TbeAlphaBox;
    void updateFrom(const Block& block) override;

protected:
    void writeTo(Block& block, int entry) const override;
};

class TbeFillStyleBox : public TbeCustomBox {
    Q_OBJECT
public:
    explicit TbeFillStyleBox(QWidget* parent = nullptr);
    pickers::FillChoice value() const { return pickers::fillChoiceOf(currentIndex()); }
    void updateFrom(const Block& block) override;
    void drawEntry(QPainter& painter, const pickers::SampleCell& cell) const override;

protected:
    void writeTo(Block& block, int entry) const override;
};

} // namespace kalvora
