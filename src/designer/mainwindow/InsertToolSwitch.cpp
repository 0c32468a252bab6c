/*
 * Connects every insert action to the editor. Toolbar buttons and insert menu entries arm the
 * insert mode stored in their int data. Gallery entries arm a block class named in theirs. After
 * each attempt, the toolbar's checked button is set again from the mode the editor reports.
 */
#include "designer/mainwindow/InsertToolSwitch.h"

#include "model/fileformat/BlockClasses.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QActionGroup>

namespace kalvora::app {

InsertToolSwitch::InsertToolSwitch(const MainActions& actions, TBlockEditor& editor, QObject* parent)
    : QObject(parent), m_toolbar(actions.insertToolbar), m_editor(editor)
{
    // The int data is set by the action builders from TBlockInsertMode, so this cast restores the
    // mode.
    const auto modeOf = [](const QAction* action) { return TBlockInsertMode(action->data().toInt()); };
    for (QAction* button : m_toolbar->actions())
        connect(button, &QAction::triggered, this, [this, button, modeOf] { arm(modeOf(button)); });
    for (QAction* entry : actions.insertMenu)
        connect(entry, &QAction::triggered, this, [this, entry, modeOf] { arm(modeOf(entry)); });
    for (QAction* entry : actions.galleryEntries)
        connect(entry, &QAction::triggered, this, [this, entry] { armClass(entry->data().toByteArray()); });
    connect(&m_editor, &TBlockEditor::blockNewInsert, this, [this] { arm(TBlockInsertMode::bimSelect); });
    // A new document drops the class of the class tool, and with it the tool.
    connect(&m_editor, &TBlockEditor::selectionChanged, this, [this] { showArmed(m_editor.BlockInsertMode()); });
}

void InsertToolSwitch::arm(TBlockInsertMode mode)
{
    // Without a document the mode stays as it was. showArmed still runs, so a button that the
    // click toggled is set back to match the editor.
    if (m_editor.document())
        m_editor.setBlockInsertMode(mode);
    showArmed(m_editor.BlockInsertMode());
}

void InsertToolSwitch::armClass(const QByteArray& className)
{
    const ClassInfo* blockClass = findBlockClass(className);
    if (m_editor.document() && blockClass)
        m_editor.InsertBlockClass(*blockClass);
    showArmed(m_editor.BlockInsertMode());
}

// The button of the armed tool is the checked one; the class tool has no button.
void InsertToolSwitch::showArmed(TBlockInsertMode mode)
{
    for (QAction* button : m_toolbar->actions())
        button->setChecked(TBlockInsertMode(button->data().toInt()) == mode);
}

} // namespace kalvora::app
