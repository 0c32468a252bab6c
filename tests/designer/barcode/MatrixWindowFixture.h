#pragma once

// The real main window with a design of one block of each 2D barcode class, each named, and a
// data source of two fields; what its printed blocks decode to.

#include "SavedDesign.h"
#include "ShellTestSupport.h"
#include "designer/mainwindow/MainWindow.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>

class QDialog;

namespace kalvora::dialogs::testing {

class MatrixWindowFixture {
protected:
    MatrixWindowFixture();
    ~MatrixWindowFixture();

    Block& block(const QString& name) const;
    // Opens the property dialog of the named block with a double-click on it, or with the
    // toolbar's "Nesne Özellikleri" once it is focused, and runs `work` on it.
    void openByDoubleClick(const QString& name, const std::function<void(QDialog&)>& work);
    void openByToolbar(const QString& name, const std::function<void(QDialog&)>& work);
    QByteArray saved();
    // The saved design drawn by `Tesmar --png` and the named block's part of it read by zxing-cpp.
    std::string printedValue(const QString& name);

    app::testing::ScratchShell shell;
    app::testing::ScriptedPrompts answers;
    std::unique_ptr<app::TForm1> window;
    QString path;

private:
    QPoint centreOf(const QString& name) const;
};

} // namespace kalvora::dialogs::testing
