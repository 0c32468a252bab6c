/*
 * Writes the fixture's design to disk and drives the real main window over it. The constructor
 * writes a label with one named block per entry of Blocks, opens that file in a new TForm1 and
 * waits until the window is active. block and centreOf find blocks by name in the open document
 * and map their millimetre centres to viewport pixels for the mouse helpers. printedValue runs
 * Tesmar on the file at `path`, so it reads the design as last written there, and crops the
 * block's area from the PNG.
 */
#include "MatrixWindowFixture.h"

#include "DialogDriver.h"
#include "SampleBlock.h"
#include "TesmarRun.h"

#include "designer/mainwindow/DefaultLabel.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace kalvora::dialogs::testing {

namespace {

// One block of the design: its class and a name that block() and centreOf look it up by later.
struct Placed {
    const char* name;
    const char* className;
    QRectF bounds; // millimetres on the 80 x 40 label
};

// Passed to Tesmar as --dpi and also used to turn millimetres into pixels, so the crop lands on
// the block only while both uses share this value.
constexpr double Dpi = 300;

// Three 16 mm squares across the top (3–19, 23–39, 43–59 mm) and the PDF417 below them (3–63 by
// 23–37 mm); none overlap, so each crop holds a single symbol.
const Placed Blocks[] = {
    {"Dm", "BarkodDatamatrix", {3, 3, 16, 16}},
    {"Gs1", "Gs1Datamatrix", {23, 3, 16, 16}},
    {"Qr", "qrcode", {43, 3, 16, 16}},
    {"Pdf", "BarkodPDF417", {3, 23, 60, 14}},
};

void writeDesign(const QString& path)
{
    std::unique_ptr<BlockDocument> doc = app::makeDefaultLabel();
    doc->Paper().DataKullan = true;
    doc->Paper().Alanlar.lines = {QStringLiteral("URUN"), QStringLiteral("FIYAT")};
    for (const Placed& placed : Blocks) {
        const ClassInfo* info = findBlockClass(placed.className);
        // A failed ASSERT returns only from writeDesign; the constructor still goes on to open the
        // file.
        ASSERT_NE(info, nullptr) << placed.className;
        doc->root().AddBlock(info->create());
        // The new block is taken as the last child, which relies on AddBlock appending.
        Block& b = *doc->root().child(doc->root().childCount() - 1);
        b.setBlockName(QString::fromLatin1(placed.name));
        const QRectF& r = placed.bounds;
        b.SetBounds(r.left(), r.top(), r.width(), r.height(), 0, false);
    }
    ASSERT_TRUE(fileformat::SaveToTextFile(*doc, path));
}

} // namespace

// shell and answers are declared before window and path, so they are built first and can be used
// here.
MatrixWindowFixture::MatrixWindowFixture()
    : window(std::make_unique<app::TForm1>(shell.environment, answers.prompts())),
      path(shell.dir.filePath(QStringLiteral("matris.bed")))
{
    writeDesign(path);
    window->OpenDesign(path, app::OpenVariant::StartScreen);
    window->show();
    // Mouse events are sent only after the window is active, so they reach the view.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

MatrixWindowFixture::~MatrixWindowFixture() = default;

// Linear search by name in which the first match wins; an unknown name throws instead of failing
// an assertion.
Block& MatrixWindowFixture::block(const QString& name) const
{
    Root& root = window->document()->root();
    for (int i = 0; i < root.childCount(); ++i) {
        if (root.child(i)->BlockName() == name)
            return *root.child(i);
    }
    throw std::runtime_error("no block " + name.toStdString());
}

// Example: Qr's bounds 43,3,16,16 give the centre (51, 11) mm, which WorldToClient turns into a
// viewport point.
QPoint MatrixWindowFixture::centreOf(const QString& name) const
{
    const QPointF middle = block(name).GetBounds().center();
    return window->view().WorldToClient(middle.x(), middle.y());
}

void MatrixWindowFixture::openByDoubleClick(const QString& name, const std::function<void(QDialog&)>& work)
{
    // work is registered before the click that opens the modal dialog, so it runs while the dialog
    // is shown.
    properties::testing::onModalDialog(work);
    QTest::mouseDClick(window->view().viewport(), Qt::LeftButton, {}, centreOf(name));
}

void MatrixWindowFixture::openByToolbar(const QString& name, const std::function<void(QDialog&)>& work)
{
    QTest::mouseClick(window->view().viewport(), Qt::LeftButton, {}, centreOf(name));
    // The single click must have focused this block, or the toolbar action would open another
    // block's dialog.
    ASSERT_EQ(window->view().FocusedBlock(), &block(name));
    properties::testing::onModalDialog(work);
    for (QAction* a : window->findChild<QToolBar*>(QStringLiteral("standartBar"))->actions()) {
        if (a->text() == QStringLiteral("Nesne Özellikleri"))
            return a->trigger();
    }
    // Reached only when no action has that caption.
    FAIL() << "no toolbar button";
}

QByteArray MatrixWindowFixture::saved()
{
    EXPECT_TRUE(window->saveDesign());
    QFile f(path);
    // An unreadable file gives an empty array, so a comparison fails instead of the test crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string MatrixWindowFixture::printedValue(const QString& name)
{
    const QString png = shell.dir.filePath(QStringLiteral("matris.png"));
    const test::TesmarOutcome outcome =
        test::runTesmar({path, QStringLiteral("--png"), png, QStringLiteral("--dpi"), QString::number(Dpi)});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    const QRectF mm = block(name).GetBounds();
    // 300 / 25.4 ≈ 11.81 px/mm; Qr's 43,3,16,16 mm becomes about 507.9,35.4 to 696.9,224.4 px,
    // which toAlignedRect widens to whole pixels (507,35 sized 190×190).
    const double perMm = Dpi / 25.4;
    const QRect pixels = QRectF(mm.topLeft() * perMm, mm.size() * perMm).toAlignedRect();
    return test::readSample(QImage(png).copy(pixels));
}

} // namespace kalvora::dialogs::testing
