// The page setup "Sayfa Ayarları" through the main window's menu entry and toolbar button: the
// paper table's sizes in both directions, the inch steps, the start cell, what acts at once,
// the reload on activation and the one undo step, all read back from the saved design.

#include "ShellTestSupport.h"
#include "designer/mainwindow/ModalDriver.h"
#include "designer/SavedPaper.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/pagesetup/PageSetupDialog.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"
#include "surface/sheet/SheetPicture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;
using kalvora::testing::savedPaperReal;
using kalvora::testing::savedPaperWord;

namespace {

using Drive = std::function<void(Tn_sayfa&)>;

// Each test gets a scratch shell, scripted prompts and a main window holding a copy of the sample
// design, so every save writes to the copy.
class PageSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sample is copied under a new name, so saveDesign in savedText writes to the scratch
        // copy and never to the sample.
        window->OpenDesign(shell.copy("samples/ornek-etiket.bed", "raf.bed"), OpenVariant::StartScreen);
    }

    // The dialog from `action`; `drive` works it as soon as it shows.
    void setUpThrough(QAction* action, const Drive& drive)
    {
        // The handler is armed before the trigger because drive must run while the dialog is open.
        // Every drive ends with tamam or vazgec so the dialog closes; the second callback reports
        // a dialog that never appeared.
        whenModal<Tn_sayfa>(drive, [] { ADD_FAILURE() << "the page setup is not shown"; });
        action->trigger();
    }
    void setUp(const Drive& drive) { setUpThrough(window->actions().sayfaAyarlari, drive); }

    // Saves and returns the file's bytes, so the checks read what was actually written and not
    // only the in-memory paper.
    QByteArray savedText()
    {
        EXPECT_TRUE(window->saveDesign());
        return fileBytes(window->CurrentFileName());
    }
    // A reference into the window's document: tests set fields before opening the dialog and read
    // them after it closes.
    PaperOptions& paper() const { return window->document()->Paper(); }

    // shell and answers are declared before window, so they are built first and outlive it, since
    // window is destroyed first.
    ScratchShell shell;
    ScriptedPrompts answers;
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(shell.environment, answers.prompts());
};

// The match is on the exact text including the ampersand mnemonic. A missing button records a
// failure and yields nullptr.
QPushButton* button(Tn_sayfa& d, const QString& text)
{
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void tamam(Tn_sayfa& d)
{
    QTest::mouseClick(button(d, QStringLiteral("&Tamam")), Qt::LeftButton);
}

void vazgec(Tn_sayfa& d)
{
    QTest::mouseClick(button(d, QStringLiteral("&Vazgeç")), Qt::LeftButton);
}

// The user picks the paper of that name from the list.
void choosePaper(Tn_sayfa& d, const QString& name)
{
    // ASSERT_GE leaves only choosePaper on a missing name; the calling drive goes on and must
    // still close the dialog.
    const int index = d.sayfaAdi()->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    d.sayfaAdi()->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice, so
    // it is emitted by hand to make the dialog react as if the paper were picked.
    emit d.sayfaAdi()->activated(index);
}

// A paper of the list and its size in millimetres, with where the size comes from.
struct PaperCase {
    // Test-name stem; BOTH appends Dikey or Yatay.
    const char* name;
    // Text in the paper list, also expected back as Paper.SayfaAdi.
    const char* paper;
    // Width and height are the table's full sheet size and are saved unchanged whatever the
    // direction; Ledger alone is wider than high.
    double width;
    double height;
    bool landscape;
    const char* source;
};

// Makes gtest print only the case name in failure messages instead of the struct's bytes.
void PrintTo(const PaperCase& c, std::ostream* os)
{
    *os << c.name;
}

// Expands to two cases with the same sizes: BOTH("A4", …) gives A4Dikey in portrait and A4Yatay in
// landscape.
#define BOTH(id, paper, w, h, source)                                                                                  \
    {id "Dikey", paper, w, h, false, source},                                                                          \
    {                                                                                                                  \
        id "Yatay", paper, w, h, true, source                                                                          \
    }
// 27 papers, so 54 cases.
const PaperCase PaperCases[] = {
    BOTH("A4", "A4", 210, 297, "ISO 216"),
    BOTH("Statement", "STATEMENT", 139.7, 215.9, "5.5 x 8.5 in"),
    BOTH("Executive", "EXECUTIVE", 184.15, 266.7, "7.25 x 10.5 in"),
    BOTH("Letter", "LETTER", 215.9, 279.4, "ANSI A, 8.5 x 11 in"),
    BOTH("Legal", "LEGAL", 215.9, 355.6, "8.5 x 14 in"),
    BOTH("A5", "A5", 148, 210, "ISO 216"),
    BOTH("A3", "A3", 297, 420, "ISO 216"),
    BOTH("Tabloid", "TABLOID", 279.4, 431.8, "ANSI B, 11 x 17 in"),
    BOTH("Ledger", "LEDGER", 431.8, 279.4, "ANSI B turned, 17 x 11 in"),
    BOTH("B4", "B4", 250, 354, "JIS-like B4 of the paper table"),
    BOTH("B5", "B5", 182, 257, "JIS B5"),
    BOTH("Quarto", "Quarto", 215, 275, "paper table"),
    BOTH("EnvelopeDL", "PlEnDL", 110, 220, "ISO 269 DL"),
    BOTH("EnvelopeC5", "PlEnC5", 162, 229, "ISO 269 C5"),
    BOTH("EnvelopeC3", "PlEnC3", 324, 458, "ISO 269 C3"),
    BOTH("EnvelopeC4", "PlEnC4", 229, 324, "ISO 269 C4"),
    BOTH("EnvelopeC6", "PlEnC6", 114, 162, "ISO 269 C6"),
    BOTH("EnvelopeC65", "PlEnC65", 114, 229, "ISO 269 C6/C5"),
    BOTH("EnvelopeB4", "PlEnB4", 250, 353, "ISO 216 B4"),
    BOTH("EnvelopeB5", "PlEnB5", 176, 250, "ISO 216 B5"),
    BOTH("EnvelopeB6", "PlEnB6", 176, 125, "ISO 216 B6 turned"),
    BOTH("Italy", "Italy", 110, 230, "paper table"),
    BOTH("B4Iso", "B4 (ISO)", 250, 353, "ISO 216 B4"),
    BOTH("JapanesePostcard", "Japanese Postcard", 100, 148, "JIS P 0138"),
    BOTH("JapaneseDouble", "Japanese Doble", 200, 148, "two postcards side by side"),
    BOTH("Invite", "PlEnInv", 220, 220, "paper table"),
    BOTH("Custom", "Özel", 200, 200, "paper table"),
};
#undef BOTH

class PaperTableTest : public PageSetupTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperTableTest, ThePaperSetsTheSheetSize)
{
    const PaperCase& c = GetParam();
    setUp([&](Tn_sayfa& d) {
        choosePaper(d, QString::fromUtf8(c.paper));
        // Landscape is chosen by clicking the yatay radio button, as a user would.
        if (c.landscape)
            d.yatay()->click(); // as a click on its caption
        // The spin keeps the table width in both directions, while the picture swaps its sides:
        // for A4Yatay the spin shows 210 and the picture's height is 210.
        EXPECT_FLOAT_EQ(float(d.sayfaGenislik()->value()), float(c.width));
        const auto* picture = d.picture();
        EXPECT_FLOAT_EQ(float(c.landscape ? picture->SayfaYukseklik() : picture->SayfaGenislik()), float(c.width))
            << "the picture turns with the direction";
        tamam(d);
    });
    const QByteArray text = savedText();
    // The saved full sizes equal the table's portrait values for both directions; only
    // Paper.Orientation tells them apart.
    EXPECT_FLOAT_EQ(float(*savedPaperReal(text, "Paper.TamSayfaGenislik")), float(c.width));
    EXPECT_FLOAT_EQ(float(*savedPaperReal(text, "Paper.TamSayfaYukseklik")), float(c.height));
    EXPECT_EQ(savedPaperWord(text, "Paper.SayfaAdi"), QString::fromUtf8(c.paper));
    EXPECT_EQ(savedPaperWord(text, "Paper.Orientation"), c.landscape ? "Landscape" : "Portrait");
}

// Test names come from PaperCase::name, for example
// Papers/PaperTableTest.ThePaperSetsTheSheetSize/A4Yatay.
INSTANTIATE_TEST_SUITE_P(Papers, PaperTableTest, ::testing::ValuesIn(PaperCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageSetupTest, TheToolbarButtonOpensItToo)
{
    QAction* toolbarButton = nullptr;
    // Every toolbar is searched for an action with that caption; if several match, the last one
    // found is used.
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->text() == QStringLiteral("Etiket ve Sayfa Ayarları"))
                toolbarButton = a;
        }
    }
    ASSERT_NE(toolbarButton, nullptr);
    ASSERT_TRUE(toolbarButton->isEnabled());
    QString caption;
    setUpThrough(toolbarButton, [&](Tn_sayfa& d) {
        caption = d.windowTitle();
        // The dialog opens on tab 1.
        EXPECT_EQ(d.tabs()->currentIndex(), 1) << "\"Sayfa Boyutları\" first";
        // findChild takes the first checkbox; one click must leave it checked.
        QTest::mouseClick(d.findChild<QCheckBox*>(), Qt::LeftButton);
        EXPECT_TRUE(d.findChild<QCheckBox*>()->isChecked()) << "\"Kenar Boşluklarını Göster\" stays checked";
        // The caption is read inside the drive and checked after the dialog has closed.
        vazgec(d);
    });
    EXPECT_EQ(caption, QStringLiteral("Sayfa Ayarları"));
}

TEST_F(PageSetupTest, TamamWritesTheSpinsAndTheStartCell)
{
    setUp([](Tn_sayfa& d) {
        d.tabs()->setCurrentIndex(0);
        // Three-decimal values must come back exactly as typed, since the saved reals are compared
        // with EXPECT_EQ and not with a tolerance.
        d.spins().genislik->setValue(63.994);
        d.spins().yukseklik->setValue(38.1);
        d.spins().yatay->setValue(2.046);
        d.spins().dikey->setValue(0);
        d.spins().sol->setValue(7.479);
        d.spins().ust->setValue(15.487);
        d.spins().satir->setValue(7);
        d.spins().sutun->setValue(3);
        d.etiketSayisi()->setValue(21);
        // The start cell is set on the picture, not on a spin, and still reaches the file through
        // tamam.
        d.picture()->setBaslangicSatir(3);
        d.picture()->setBaslangicSutun(2);
        tamam(d);
    });
    const QByteArray text = savedText();
    EXPECT_EQ(savedPaperReal(text, "Paper.Width"), 63.994);
    EXPECT_EQ(savedPaperReal(text, "Paper.Height"), 38.1);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketYatayAralik"), 2.046);
    EXPECT_EQ(savedPaperReal(text, "Paper.SolBosluk"), 7.479);
    EXPECT_EQ(savedPaperReal(text, "Paper.UstBosluk"), 15.487);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSatir"), 7);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSutun"), 3);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSayisi"), 21);
    EXPECT_EQ(savedPaperReal(text, "Paper.BaslangicSatir"), 3);
    EXPECT_EQ(savedPaperReal(text, "Paper.BaslangicSutun"), 2);
}

// A start cell beyond the picture's default six rows is kept: the grid is loaded first.
TEST_F(PageSetupTest, TheStartCellOfALargerSheetIsKept)
{
    // Both values are set before the dialog opens: a ten-row grid with the start cell on row 8.
    paper().EtiketSatir = 10;
    paper().BaslangicSatir = 8;
    int shown = 0;
    setUp([&](Tn_sayfa& d) {
        shown = d.picture()->BaslangicSatir();
        tamam(d);
    });
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(paper().BaslangicSatir, 8);
}

TEST_F(PageSetupTest, InchesStepByFiveHundredthsAndLetterIsEightAndAHalfByEleven)
{
    // The inch unit is set on the view before opening, so the spins step by 0.05 and the paper
    // stores Letter as 8.5 by 11 and not as millimetres.
    window->view().SetUnitType(UnitType::Inch);
    setUp([](Tn_sayfa& d) {
        EXPECT_DOUBLE_EQ(d.sayfaGenislik()->singleStep(), 0.05);
        choosePaper(d, QStringLiteral("LETTER"));
        EXPECT_DOUBLE_EQ(d.sayfaGenislik()->value(), 8.5);
        EXPECT_DOUBLE_EQ(d.sayfaYukseklik()->value(), 11);
        tamam(d);
    });
    EXPECT_FLOAT_EQ(paper().TamSayfaGenislik, 8.5f);
    EXPECT_FLOAT_EQ(paper().TamSayfaYukseklik, 11.f);
}

TEST_F(PageSetupTest, AChosenPaperStaysAfterVazgec)
{
    // The chosen paper reaches the document at once, so vazgec does not undo it; the width spin's
    // 12 is dropped and the document keeps its 80.
    setUp([](Tn_sayfa& d) {
        choosePaper(d, QStringLiteral("A5"));
        d.spins().genislik->setValue(12);
        vazgec(d);
    });
    EXPECT_FLOAT_EQ(paper().TamSayfaGenislik, 148.f);
    EXPECT_EQ(paper().SayfaAdi, QStringLiteral("A5"));
    EXPECT_EQ(paper().Width, 80) << "the spins are written only by \"&Tamam\"";
}

TEST_F(PageSetupTest, EveryActivationReloadsFromTheDocument)
{
    setUp([&](Tn_sayfa& d) {
        d.spins().genislik->setValue(12);
        // The document is changed behind the open dialog. The WindowActivate event then reloads
        // every spin from it, so the typed 12 is replaced by 80 and the height shows 33.
        paper().Height = 33;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &activate);
        EXPECT_DOUBLE_EQ(d.spins().genislik->value(), 80) << "the typed value gives way to the document's";
        EXPECT_DOUBLE_EQ(d.spins().yukseklik->value(), 33);
        vazgec(d);
    });
}

TEST_F(PageSetupTest, WhatItChangedIsOneUndoStep)
{
    // A freshly opened design has nothing to undo.
    EXPECT_FALSE(window->view().CanUndo());
    setUp([](Tn_sayfa& d) { vazgec(d); });
    EXPECT_FALSE(window->view().CanUndo()) << "nothing changed, nothing to undo";

    // A paper choice and a row count changed in one session. A single Undo brings back both the
    // six rows and the 210 mm width, and nothing is left to undo after it.
    setUp([](Tn_sayfa& d) {
        choosePaper(d, QStringLiteral("A5"));
        d.spins().satir->setValue(3);
        tamam(d);
    });
    EXPECT_EQ(paper().EtiketSatir, 3);
    window->view().Undo();
    EXPECT_EQ(paper().EtiketSatir, 6);
    EXPECT_FLOAT_EQ(paper().TamSayfaGenislik, 210.f);
    EXPECT_FALSE(window->view().CanUndo()) << "one step";
}

} // namespace
