#pragma once

// The real main window shown on a scratch shell, for the palette tests.

#include "designer/mainwindow/MainWindow.h"
#include "mainwindow/ShellTestSupport.h"
#include "model/fileformat/DesignFile.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kalvora::app::testing {

class PaletteWindow : public ::testing::Test {
protected:
    ScratchShell shell;
    ScriptedPrompts answers;
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(shell.environment, answers.prompts());

    void SetUp() override
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QByteArray designText() const { return fileformat::SaveToTextStream(*window->document()); }
};

} // namespace kalvora::app::testing
