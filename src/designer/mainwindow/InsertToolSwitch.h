#pragma once

#include "designer/mainwindow/MainActions.h"
#include "model/document/InsertMode.h"

#include <QObject>

namespace kalvora {
class TBlockEditor;
} // namespace kalvora

namespace kalvora::app {

// Arms the editor's insert tools from the insert toolbar, the "&Ekle" menu and its gallery
// submenus, and keeps the toolbar showing the armed tool. A tool that reports a new block is
// one-shot: "Seç" is armed again. The point-by-point tools report none and stay armed.
class InsertToolSwitch : public QObject {
public:
    InsertToolSwitch(const MainActions& actions, TBlockEditor& editor, QObject* parent);

    void arm(TBlockInsertMode mode);
    // Arms the class tool with the block class of that name; nothing without a document.
    void armClass(const QByteArray& className);

private:
    void showArmed(TBlockInsertMode mode);

    QActionGroup* m_toolbar;
    TBlockEditor& m_editor;
};

} // namespace kalvora::app
