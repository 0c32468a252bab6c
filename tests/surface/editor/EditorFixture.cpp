/*
 * Drives a shown TBlockEditor at scale 2 in a 900 x 600 window holding the label document. Every
 * helper maps page points to client pixels through WorldToClient and sends mouse events straight
 * to the viewport. Outcomes are read back by saving the design into a buffer and looking up a
 * named block's property in that text. A test therefore checks what would be written to file, not
 * only the in-memory fields.
 */
#include "EditorFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

namespace kalvora::testing {

EditorTest::EditorTest()
{
    editor = std::make_unique<TBlockEditor>();
    editor->resize(900, 600);
    editor->setScale(2.0f);
    editor->SetDocument(labelDocument());
    editor->show();
    // The view is reset and the event queue settled only after the window is exposed, so the first
    // test step meets a mapped viewport.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    editor->ResetView();
    settle();
}

QPoint EditorTest::at(double x, double y) const
{
    return editor->WorldToClient(x, y);
}

QPointF EditorTest::pointOf(const Block& block, const QString& pointName)
{
    return block.ownToWorldPoint(block.point(pointName)->pos());
}

void EditorTest::press(QPoint client, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // The changing button and the held buttons are both the pressed one, as a real press reports
    // them.
    QMouseEvent event(QEvent::MouseButtonPress, client, editor->viewport()->mapToGlobal(client), button, button,
                      modifiers);
    QCoreApplication::sendEvent(editor->viewport(), &event);
}

void EditorTest::moveTo(QPoint client, Qt::MouseButtons buttons)
{
    // A move never reports a changing button; `buttons` is what is held, so passing Qt::NoButton
    // gives a plain hover.
    QMouseEvent event(QEvent::MouseMove, client, editor->viewport()->mapToGlobal(client), Qt::NoButton, buttons, {});
    QCoreApplication::sendEvent(editor->viewport(), &event);
}

void EditorTest::release(QPoint client, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, client, editor->viewport()->mapToGlobal(client), button, Qt::NoButton,
                      {});
    QCoreApplication::sendEvent(editor->viewport(), &event);
}

void EditorTest::doubleClick(QPoint client)
{
    // Plays the order a real double click delivers: press, release, the double-click event, then a
    // second release.
    press(client);
    release(client);
    QMouseEvent event(QEvent::MouseButtonDblClick, client, editor->viewport()->mapToGlobal(client), Qt::LeftButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(editor->viewport(), &event);
    release(client);
}

void EditorTest::click(QPoint client, Qt::KeyboardModifiers modifiers)
{
    press(client, modifiers);
    release(client);
}

void EditorTest::drag(QPointF from, QPointF to, int steps, Qt::KeyboardModifiers modifiers)
{
    press(at(from), modifiers);
    // Steps count from 1, so the press point is not repeated as a move and the last move lands
    // exactly on `to`; from 15 to 25 in 2 steps moves to 20, then 25.
    for (int i = 1; i <= steps; ++i)
        moveTo(at(from + (to - from) * (double(i) / steps)));
    release(at(to));
}

void EditorTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(editor.get(), Qt::Key(key), modifiers);
}

void EditorTest::settle()
{
    // Several passes let events posted while handling earlier ones run as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QByteArray EditorTest::designText() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    editor->SaveToStream(buffer);
    return buffer.data();
}

double EditorTest::saved(const QString& blockName, QByteArrayView property) const
{
    const std::optional<double> value = savedReal(designText(), blockName, property);
    EXPECT_TRUE(value.has_value()) << blockName.toStdString() << "." << property.toByteArray().toStdString();
    // A missing property fails the test through EXPECT_TRUE and reads as 0, so the caller's own
    // check still reports the mismatch.
    return value.value_or(0);
}

} // namespace kalvora::testing
