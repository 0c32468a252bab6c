// The open dialog's preview panel, the start screen's previews and check box, the status panel.

#include "ShellTestSupport.h"
#include "designer/mainwindow/DesignOpenDialog.h"
#include "designer/mainwindow/LabelPreview.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/MetroTile.h"
#include "designer/mainwindow/StartScreen.h"
#include "designer/mainwindow/StartupSettings.h"
#include "model/document/BlockDocument.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

TEST(OpenDialogPreview, ShowsSizesAndDescriptionOfADesign)
{
    ScratchShell shell;
    const QString design = shell.copy("samples/ornek-etiket.bed", QStringLiteral("raf.BED"));
    // The dialog is opened on the scratch folder with no file chosen yet, so the sizes label still
    // holds its placeholder text.
    TBEOpen dialog(nullptr, shell.dir.path());
    EXPECT_EQ(dialog.sizesLabel()->text(), QStringLiteral("(None)"));

    // A readable design fills the preview's document and both labels; the expected texts are the
    // sample's 80x40 mm size and its stored description, each with its caption line.
    dialog.showPreview(design);
    ASSERT_NE(dialog.preview()->document(), nullptr);
    EXPECT_EQ(dialog.sizesLabel()->text(), QStringLiteral("Boyutlar: 80x40 mm"));
    EXPECT_EQ(dialog.descriptionLabel()->text(),
              QStringLiteral("Açıklama:\nÖrnek etiket: çerçeve, şerit ve işaretler"));

    struct Case {
        const char* source;
        QString path;
    };
    // Each case is a path that has to leave the preview empty: the sample copied under a .txt
    // name, a path that is never created, and a .bed file whose bytes are plain text.
    const Case emptied[] = {
        {"not a design name", shell.copy("samples/ornek-etiket.bed", QStringLiteral("raf.txt"))},
        {"a missing file", shell.dir.filePath(QStringLiteral("yok.bed"))},
        {"a design that cannot be read",
         [&] {
             // The lambda runs while the array is built, so the broken file exists before the loop
             // shows it.
             const QString path = shell.dir.filePath(QStringLiteral("bozuk.bed"));
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("bu bir tasarım değil");
             return path;
         }()},
    };
    for (const Case& c : emptied) {
        // The good design is shown again at the start of each round, so an empty result proves
        // that the bad path cleared a filled preview and did not just find it empty.
        dialog.showPreview(design);
        dialog.showPreview(c.path);
        EXPECT_EQ(dialog.preview()->document(), nullptr) << c.source;
        EXPECT_TRUE(dialog.sizesLabel()->text().isEmpty()) << c.source;
        EXPECT_TRUE(dialog.descriptionLabel()->text().isEmpty()) << c.source;
    }
}

TEST(OpenDialogPreview, WholeLabelFitsThePreview)
{
    ScratchShell shell;
    TBEOpen dialog(nullptr, shell.dir.path());
    dialog.show();
    dialog.showPreview(shell.copy("samples/ornek-etiket.bed", QStringLiteral("raf.bed")));
    const LabelPreview& preview = *dialog.preview();
    // Screen pixels per millimetre are the logical DPI divided by 25.4 mm per inch, times the
    // preview's zoom; at 96 DPI and scale 1 that is about 3.78, so 80 mm takes about 302 px.
    const double perMm = preview.logicalDpiX() / 25.4 * preview.scale();
    EXPECT_LE(80 * perMm, preview.width());
    EXPECT_LE(40 * perMm, preview.height());
    // The 80 mm width is the longer side, so it decides the zoom and must take more than 90% of
    // the preview's width, while the 40 mm height only has to fit.
    EXPECT_GT(80 * perMm, preview.width() * 0.9) << "the wide label fills the width";
}

TEST(StartScreen, PreviewsOnlyExistingRecentDesigns)
{
    ScratchShell shell;
    const QString design = shell.copy("samples/ornek-etiket.bed", QStringLiteral("raf.bed"));
    // The first recent path is never created and the second is a real copy; the previews are
    // checked below in this same order.
    const QStringList recent{shell.dir.filePath(QStringLiteral("silindi.bed")), design};
    Tacilisform screen(recent, shell.environment.settingsFile);
    const QList<LabelPreview*> previews = screen.findChildren<LabelPreview*>();
    // The screen holds three previews for the two recent entries; the one past the list is
    // expected to stay empty, like the missing file's.
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews[0]->document(), nullptr) << "a recent entry whose file is gone shows no preview";
    EXPECT_NE(previews[1]->document(), nullptr);
    EXPECT_EQ(previews[2]->document(), nullptr);
    EXPECT_EQ(screen.size(), QSize(522, 466));
    EXPECT_EQ(screen.findChildren<TMetroTus*>().size(), 4);
}

TEST(StartScreen, CheckBoxWritesTheSettingAtOnce)
{
    ScratchShell shell;
    // The setting starts as visible, so the first check on the box has a stored value to change.
    writeStartScreenVisible(shell.environment.settingsFile, true);
    Tacilisform screen({}, shell.environment.settingsFile);
    QCheckBox* dontShow = screen.findChild<QCheckBox*>();
    ASSERT_NE(dontShow, nullptr);
    EXPECT_EQ(dontShow->text(), QStringLiteral("Bu ekranı gösterme"));
    // Nothing is closed or confirmed between the click and the read, so the settings file is
    // written on each change of the box.
    dontShow->setChecked(true);
    EXPECT_FALSE(readStartScreenVisible(shell.environment.settingsFile));
    dontShow->setChecked(false);
    EXPECT_TRUE(readStartScreenVisible(shell.environment.settingsFile));
}

TEST(StartScreen, TileHoverDarkensEachColour)
{
    struct Case {
        QColor tile;
        QColor hover;
    };
    // c - c/255 x 100, rounded: 255 -> 155, 128 -> 78, 0 -> 0.
    const Case cases[] = {
        {QColor(255, 128, 0), QColor(155, 78, 0)},
        {QColor(0x80, 0xB7, 0xE4), QColor(78, 111, 139)},
    };
    // The second case worked through: 0xB7 is 183, and 183 - 183/255 x 100 = 111.2, rounded to
    // 111; 0xE4 is 228, which gives 138.6, rounded to 139.
    for (const Case& c : cases)
        EXPECT_EQ(darkenedTileColor(c.tile), c.hover) << c.tile.name().toStdString();
}

TEST(StatusBar, PrinterPanelNamesThePrinterAndItsResolution)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    // The scripted prompts answer any question the window asks, so opening the design needs no
    // person.
    TForm1 window(shell.environment, answers.prompts());
    const QString design = shell.copy("samples/ornek-etiket.bed", QStringLiteral("raf.bed"));
    window.OpenDesign(design, OpenVariant::StartScreen);
    const PaperOptions& paper = window.document()->Paper();
    // The panel is built from the open document's paper: the printer name, then its X and Y
    // resolution.
    EXPECT_EQ(window.printerPanel(),
              QStringLiteral("Yazıcı: %1 (%2x%3)").arg(paper.YaziciAdi()).arg(paper.DpiX()).arg(paper.DpiY()));
    // The sample's printer name is empty, which leaves two spaces after the colon, and its
    // resolution is 300 by 300.
    EXPECT_EQ(window.printerPanel(), QStringLiteral("Yazıcı:  (300x300)")) << "the sample names no printer";
}
