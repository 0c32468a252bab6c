// Writes a PNG of every page of every property dialog and of the rich-text editor, each shown on
// a block of its class, into the folder given as the only argument.

#include "designer/mainwindow/DefaultLabel.h"
#include "designer/properties/PropertyDialog.h"
#include "designer/properties/PropertyDialogs.h"
#include "model/document/BlockDocument.h"
#include "model/barcode/blocks/Barkod1D.h"
#include "model/document/Root.h"
#include "model/fileformat/BlockClasses.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <iostream>

using namespace kalvora;
using namespace kalvora::properties;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    std::unique_ptr<BlockDocument> doc = app::makeDefaultLabel();
    doc->Paper().DataKullan = true;
    doc->Paper().Alanlar.lines = {QStringLiteral("URUN"), QStringLiteral("FIYAT")};
    const SourceHooks hooks;
    const std::pair<const char*, DialogKind> shown[] = {
        {"Block", DialogKind::General},
        {"Rect", DialogKind::Rect},
        {"RoundRect", DialogKind::RoundRect},
        {"Ellipse", DialogKind::Ellipse},
        {"StretchTextBlock", DialogKind::StretchText},
        {"beziertext", DialogKind::BezierText},
        {"Bezier", DialogKind::CurvedText},
        {"SembolYazi", DialogKind::Symbol},
        {"Image", DialogKind::Picture},
        {"ZenginYazi", DialogKind::RichText},
        {"TYeniBarkod", DialogKind::NewBarcode},
        {"Barkod1D", DialogKind::Barcode1D},
        {"BarkodDatamatrix", DialogKind::DataMatrix},
        {"Gs1Datamatrix", DialogKind::Gs1DataMatrix},
        {"qrcode", DialogKind::QrCode},
        {"BarkodPDF417", DialogKind::Pdf417},
    };
    // Every page of the dialog of `kind` on `block`, named after the dialog and `suffix`.
    const auto shoot = [&](DialogKind kind, Block& block, const QString& suffix) {
        const std::unique_ptr<PropertyDialog> dialog = makePropertyDialog(kind, hooks, nullptr);
        dialog->showBlock(block, &doc->Paper());
        dialog->show();
        for (int page = 0; page < dialog->tabs()->count(); ++page) {
            dialog->tabs()->setCurrentIndex(page);
            QTest::qWait(150);
            const QString path =
                folder.filePath(QStringLiteral("ozellik-%1%2-%3.png").arg(dialog->objectName(), suffix).arg(page + 1));
            dialog->grab().save(path);
            std::cout << path.toStdString() << '\n';
        }
        dialog->hide();
    };
    for (const auto& [className, kind] : shown) {
        doc->root().AddBlock(findBlockClass(className)->create());
        Block& block = *doc->root().child(doc->root().childCount() - 1);
        block.SetBounds(10, 10, 30, 12, 0, false);
        if (kind == DialogKind::Gs1DataMatrix) // a wrong check digit, underlined in the GS1 memo
            block.EkranVeriText = QStringLiteral("(01)09506000134353(10)ABC");
        shoot(kind, block, {});
    }
    // The linear barcode dialog on a value EAN-13 cannot encode: the sample shows the reason.
    auto wrong = std::make_unique<Barkod1D>();
    wrong->Tip = TpsBarcodeSymbology::bcEan13;
    wrong->EkranVeriText = QStringLiteral("12AB5");
    Block& block = *wrong;
    doc->root().AddBlock(std::move(wrong));
    block.SetBounds(10, 10, 30, 12, 0, false);
    shoot(DialogKind::Barcode1D, block, QStringLiteral("-hata"));
    return 0;
}
