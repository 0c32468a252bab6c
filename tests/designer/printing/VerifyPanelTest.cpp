// The print dialog's verification check box and the panel that lists what it found.

#include "designer/preview/PreviewWindow.h"
#include "designer/printing/PrintCommands.h"
#include "designer/printing/PrintDialog.h"
#include "designer/printing/VerifyResultPanel.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "print/verify/VerifyMessages.h"

#include "PrintTestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// Three labels with an EAN-13 whose value holds a letter.
std::unique_ptr<BlockDocument> badBarcodeDocument()
{
    // Adds an EAN-13 barcode whose value holds a letter, so verification fails on each of the 3
    // labels.
    auto document = test::makeDocument(3);
    auto barcode = std::make_unique<TYeniBarkod>();
    barcode->Tipi = TBarkodtipi::tEAN13;
    barcode->EkranVeriText = QStringLiteral("86900A022052");
    // The block name appears in the panel's rows.
    barcode->setBlockName(QStringLiteral("Fiyat barkodu"));
    TYeniBarkod* raw = barcode.get();
    document->root().AddBlock(std::move(barcode));
    raw->SetBounds(10, 5, 50, 25, 0, false);
    return document;
}

TEST(VerifyPanel, PreviewListsEveryLabelsProblemBeforeThePages)
{
    auto document = badBarcodeDocument();
    bool checkedByDefault = false;
    int rows = 0;
    QString firstRow;
    bool previewShown = false;
    // Windows open in the order dialog, panel, preview. Each whenModal handler is registered
    // before the click that opens its window.
    test::whenModal<Tyazdir>([&](Tyazdir& dialog) {
        checkedByDefault = dialog.verifyCheck()->isChecked();
        EXPECT_EQ(dialog.verifyCheck()->accessibleName(), QString::fromUtf16(print::VerifyOptionCaption));
        test::whenModal<VerifyResultPanel>([&](VerifyResultPanel& panel) {
            rows = panel.problemTable()->rowCount();
            for (int c = 0; c < panel.problemTable()->columnCount(); ++c)
                firstRow += panel.problemTable()->item(0, c)->text() + u'|';
            test::whenModal<Tonizleme>([&](Tonizleme& preview) {
                previewShown = true;
                preview.accept();
            });
            panel.closeButton()->click();
        });
        dialog.previewButton()->click();
    });
    ShowPrintDialog(*document, nullptr);
    EXPECT_TRUE(checkedByDefault);
    EXPECT_EQ(rows, 3) << "one problem on each of the three labels";
    EXPECT_EQ(firstRow, QStringLiteral("1|1|Fiyat barkodu|Hata|")
                            + QString::fromUtf16(print::NotEncodableRule).arg(QStringLiteral("Değer sayısal olmalıdır"))
                            + u'|');
    EXPECT_TRUE(previewShown) << "the pages come after the panel";
}

TEST(VerifyPanel, UncheckedTheBoxLeavesThePanelOut)
{
    auto document = badBarcodeDocument();
    bool previewShown = false;
    test::whenModal<Tyazdir>([&](Tyazdir& dialog) {
        // The click unchecks the box, which is checked by default, so Preview goes straight to the
        // pages with no panel.
        dialog.verifyCheck()->click();
        test::whenModal<Tonizleme>([&](Tonizleme& preview) {
            previewShown = true;
            preview.accept();
        });
        dialog.previewButton()->click();
    });
    ShowPrintDialog(*document, nullptr);
    EXPECT_TRUE(previewShown);
}

} // namespace
} // namespace kalvora::app
