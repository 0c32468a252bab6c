#pragma once

// A linear barcode dialog run on a block of an 80 x 40 mm label with a data source of two
// fields, without the main window: for tables of cases that only need the dialog.

#include "DialogDriver.h"
#include "LabelDocument.h"
#include "ShellTestSupport.h"
#include "designer/properties/PropertyDialog.h"
#include "designer/properties/PropertyDialogs.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/fileformat/DesignFile.h"

#include <QComboBox>
#include <QDialog>

namespace kalvora::test {

struct DialogOnBlock {
    explicit DialogOnBlock(std::unique_ptr<Block> owned) : document(kalvora::testing::labelDocument())
    {
        app::testing::ensureApplication(); // a row may run alone
        document->Paper().DataKullan = true;
        document->Paper().Alanlar.lines = {QStringLiteral("URUN"), QStringLiteral("FIYAT")};
        block = owned.get();
        document->root().AddBlock(std::move(owned));
        block->setBlockName(QStringLiteral("Barkod"));
        block->SetBounds(5, 5, 70, 25, 0, false);
    }

    // Opens the block's dialog, runs `work` on it while it is shown; true when it was confirmed.
    bool run(properties::DialogKind kind, const std::function<void(QDialog&)>& work)
    {
        const properties::SourceHooks hooks;
        const std::unique_ptr<properties::PropertyDialog> dialog = properties::makePropertyDialog(kind, hooks, nullptr);
        properties::testing::onModalDialog(work);
        return dialog->edit(*block, &document->Paper());
    }

    QByteArray saved() const { return fileformat::SaveToTextStream(*document); }

    std::unique_ptr<BlockDocument> document;
    Block* block = nullptr;
};

inline QComboBox* typeBox(QDialog& d)
{
    return qobject_cast<QComboBox*>(properties::testing::control(d, QStringLiteral("Barkod Tipi")));
}

} // namespace kalvora::test
