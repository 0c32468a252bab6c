#pragma once

#include "model/document/InsertMode.h"

#include <QString>

#include <span>

namespace kalvora::app {

// An insert tool the main window offers: the tool it arms, its toolbar caption, its "&Ekle" menu
// caption (empty when the menu does not list it) and the symbol on its toolbar button.
struct InsertTool {
    TBlockInsertMode mode;
    QString toolbarText;
    QString menuText;
    QString symbol;
};

std::span<const InsertTool> insertTools();

} // namespace kalvora::app
