#pragma once

// One barcode block named "B" on the default label, with a data source of two fields, and its
// property dialog driven as a person drives it.

#include "DialogDriver.h"

#include "designer/mainwindow/DefaultLabel.h"
#include "designer/properties/DialogChoice.h"
#include "designer/properties/PropertyDialog.h"
#include "designer/properties/PropertyDialogs.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"

#include <QDialog>

#include <memory>

namespace kalvora::dialogs::testing {

struct OneBlockDialog {
    explicit OneBlockDialog(const char* className)
        : document(app::makeDefaultLabel()), hooks(),
          dialog(
              properties::makePropertyDialog(properties::dialogKindOf(QString::fromLatin1(className)), hooks, nullptr))
    {
        document->Paper().DataKullan = true;
        document->Paper().Alanlar.lines = {QStringLiteral("URUN"), QStringLiteral("FIYAT")};
        document->root().AddBlock(findBlockClass(className)->create());
        block = document->root().child(document->root().childCount() - 1);
        block->setBlockName(QStringLiteral("B"));
        block->SetBounds(5, 5, 20, 20, 0, false);
        block->setPaper(&document->Paper());
    }

    // Shows the block in the dialog and runs `work` on it while it is open; true when confirmed.
    bool edit(const std::function<void(QDialog&)>& work)
    {
        properties::testing::onModalDialog(work);
        return dialog->edit(*block, &document->Paper());
    }

    QByteArray saved() const { return fileformat::SaveToTextStream(*document); }

    std::unique_ptr<BlockDocument> document;
    Block* block = nullptr;
    properties::SourceHooks hooks;
    std::unique_ptr<properties::PropertyDialog> dialog;
};

} // namespace kalvora::dialogs::testing
