#pragma once

// A shown editor on the offscreen platform with an 80 x 40 mm label, blocks placed by name, real
// mouse and key events sent to it, and the saved design text to check the outcome.

#include "LabelDocument.h"
#include "SavedDesign.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <gtest/gtest.h>

#include <memory>

namespace kalvora::testing {

class EditorTest : public ::testing::Test {
protected:
    EditorTest();

    // Adds a block of class T named `name` with the given box (millimetres).
    template <class T> T& add(const QString& name, double left, double top, double width, double height)
    {
        auto owned = std::make_unique<T>();
        T& block = *owned;
        block.setBlockName(name);
        editor->document()->root().AddBlock(std::move(owned));
        block.SetBounds(left, top, width, height, 0, false);
        editor->setBlockEditMode(editor->BlockEditMode()); // switch the new block's grips on
        return block;
    }

    // Client pixel of a page point.
    QPoint at(double x, double y) const;
    QPoint at(QPointF p) const { return at(p.x(), p.y()); }
    // The page point of a block's own point (its grips live there).
    static QPointF pointOf(const Block& block, const QString& pointName);

    void press(QPoint client, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QPoint client, Qt::MouseButtons buttons = Qt::LeftButton);
    void release(QPoint client, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QPoint client);
    void click(QPoint client, Qt::KeyboardModifiers modifiers = {});
    // A left drag from one page point to another in `steps` equal moves.
    void drag(QPointF from, QPointF to, int steps = 1, Qt::KeyboardModifiers modifiers = {});
    void key(int key, Qt::KeyboardModifiers modifiers);
    static void settle();

    QByteArray designText() const;
    // A real property of a block as the saved design holds it.
    double saved(const QString& blockName, QByteArrayView property) const;

    std::unique_ptr<TBlockEditor> editor;
};

} // namespace kalvora::testing
