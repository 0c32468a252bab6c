#pragma once

// The real main window with a design of one block of each class the property dialogs edit, each
// named (its caption named with "Yazi" appended), and a data source of two fields.

#include "SavedDesign.h"
#include "ShellTestSupport.h"
#include "designer/mainwindow/MainWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace kalvora::properties::testing {

// A property of a block as the saved design should write it; a number is compared to 1e-4.
struct Expected {
    const char* block;
    const char* property;
    const char* value;
};

// How a test opens the dialog.
enum class Entry { DoubleClick, Toolbar, ContextMenu };

class PropertyWindowFixture {
protected:
    PropertyWindowFixture();
    ~PropertyWindowFixture();

    Block& block(const QString& name) const;
    QPoint centreOf(const QString& name) const;
    void focus(const QString& name);
    // Opens the property dialog of the named block through `entry` and runs `work` on it.
    void open(const QString& name, Entry entry, const std::function<void(QDialog&)>& work);
    // The entry itself: a double-click on the block, or the toolbar button or the context menu
    // entry for the focused block.
    void trigger(const QString& name, Entry entry);
    QByteArray saved();
    // A property of a block in the saved text as written: words and strings as they are, numbers
    // printed; empty when it is not written.
    static QString savedText(const QByteArray& text, const QString& block, QByteArrayView property);
    static void expectSaved(const QByteArray& text, const std::vector<Expected>& expected);

    app::testing::ScratchShell shell;
    app::testing::ScriptedPrompts answers;
    std::unique_ptr<app::TForm1> window;
    QString path;
};

} // namespace kalvora::properties::testing
