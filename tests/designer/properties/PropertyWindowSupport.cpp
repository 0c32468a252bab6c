/*
 * Builds the shared window fixture for the property dialog tests. writeDesign saves a design with
 * one named block of each listed class, laid out in a grid, and the constructor opens that file in
 * the real main window. Tests then find blocks by name, focus them, and open their dialog by
 * double-click, toolbar button or context menu through open(), which queues the dialog work before
 * triggering the entry. saved() writes the design to the same file and reads the text back.
 * expectSaved compares numbers within 1e-4 and every other value as text.
 */
#include "PropertyWindowFixture.h"

#include "DialogDriver.h"

#include "designer/mainwindow/DefaultLabel.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"
#include "model/shapes/VertexShape.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QToolBar>

namespace kalvora::properties::testing {

namespace {

// Block name and class, laid out in rows of four.
constexpr std::pair<const char*, const char*> Blocks[] = {
    {"Kutu", "Rect"},         {"YKutu", "YaziYaz"},        {"Yuvarlak", "RoundRect"}, {"Elips", "Ellipse"},
    {"Genel", "Block"},       {"Oto", "StretchTextBlock"}, {"Yay", "beziertext"},     {"Egri", "Bezier"},
    {"Sembol", "SembolYazi"}, {"Resim", "Image"},          {"Zengin", "ZenginYazi"},  {"Yazi", "TextBlock"},
    {"Ucgen", "Triangle"},
};

// ASSERT inside this void function returns early, and the fixture then opens whatever was or was
// not written.
void writeDesign(const QString& path)
{
    std::unique_ptr<BlockDocument> doc = app::makeDefaultLabel();
    doc->Paper().DataKullan = true;
    // These are the two fields the Database tests choose: URUN and FIYAT.
    doc->Paper().Alanlar.lines = {QStringLiteral("URUN"), QStringLiteral("FIYAT")};
    int i = 0;
    for (const auto& [name, className] : Blocks) {
        const ClassInfo* info = findBlockClass(className);
        ASSERT_NE(info, nullptr) << className;
        doc->root().AddBlock(info->create());
        // AddBlock appends the new block, so it is the root's last child.
        Block& b = *doc->root().child(doc->root().childCount() - 1);
        b.setBlockName(QString::fromLatin1(name));
        // Four columns 22 apart and rows 14 apart hold 18 x 10 boxes without overlap. For example
        // i = 5 (Oto) is placed at 3 + 22 = 25, 3 + 14 = 17.
        b.SetBounds(3 + (i % 4) * 22, 3 + (i / 4) * 14, 18, 10, 0, false);
        // The four vertices are relative to the 18 x 10 box and span its whole width.
        if (auto* curve = dynamic_cast<VertexShape*>(&b)) { // a curve through the box's middle
            for (const QPointF p : {QPointF(0, 0), QPointF(6, 10), QPointF(12, 0), QPointF(18, 10)})
                curve->addVertex(p.x(), p.y());
        }
        // Only a caption that is a separate block is renamed, e.g. KutuYazi. A block that is its
        // own caption keeps its name.
        if (TextBlock* caption = b.caption(); caption && caption != &b)
            caption->setBlockName(QString::fromLatin1(name) + QStringLiteral("Yazi"));
        ++i;
    }
    ASSERT_TRUE(fileformat::SaveToTextFile(*doc, path));
}

} // namespace

// shell and answers are declared before window, so they are built before the window uses them.
PropertyWindowFixture::PropertyWindowFixture()
    : window(std::make_unique<app::TForm1>(shell.environment, answers.prompts())),
      path(shell.dir.filePath(QStringLiteral("ozellikler.bed")))
{
    writeDesign(path);
    window->OpenDesign(path, app::OpenVariant::StartScreen);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

PropertyWindowFixture::~PropertyWindowFixture() = default;

Block& PropertyWindowFixture::block(const QString& name) const
{
    Root& root = window->document()->root();
    for (int i = 0; i < root.childCount(); ++i) {
        if (root.child(i)->BlockName() == name)
            return *root.child(i);
    }
    // This throws rather than asserting because a reference must be returned.
    throw std::runtime_error("no block " + name.toStdString());
}

QPoint PropertyWindowFixture::centreOf(const QString& name) const
{
    const QPointF middle = block(name).GetBounds().center();
    // The box centre in design units is mapped to viewport pixels for mouse events.
    return window->view().WorldToClient(middle.x(), middle.y());
}

void PropertyWindowFixture::focus(const QString& name)
{
    QTest::mouseClick(window->view().viewport(), Qt::LeftButton, {}, centreOf(name));
    // This confirms the click focused exactly this block, since the toolbar and menu entries act
    // on the focused block.
    ASSERT_EQ(window->view().FocusedBlock(), &block(name));
}

void PropertyWindowFixture::open(const QString& name, Entry entry, const std::function<void(QDialog&)>& work)
{
    if (entry != Entry::DoubleClick)
        focus(name); // before the dialog's work is queued: a click may run the event loop
    onModalDialog(work);
    trigger(name, entry);
}

void PropertyWindowFixture::trigger(const QString& name, Entry entry)
{
    switch (entry) {
    // The double-click is the entry itself, so no focus step comes before it.
    case Entry::DoubleClick: QTest::mouseDClick(window->view().viewport(), Qt::LeftButton, {}, centreOf(name)); return;
    case Entry::Toolbar:
        for (QAction* a : window->findChild<QToolBar*>(QStringLiteral("standartBar"))->actions()) {
            if (a->text() == QStringLiteral("Nesne Özellikleri"))
                return a->trigger();
        }
        // FAIL() returns from this void function, so control never falls into the ContextMenu
        // case.
        FAIL() << "no toolbar button";
    case Entry::ContextMenu: window->actions().ozellikler->trigger(); return;
    }
}

QByteArray PropertyWindowFixture::saved()
{
    // The design is saved to the path it was opened from. A file that cannot be read gives an
    // empty array, and every lookup in it then comes back empty.
    EXPECT_TRUE(window->saveDesign());
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PropertyWindowFixture::savedText(const QByteArray& text, const QString& block, QByteArrayView property)
{
    const std::optional<QString> word = kalvora::testing::savedWord(text, block, property);
    // A non-empty word wins. Otherwise a number is printed with 12 significant digits, so 15.5
    // comes back as "15.5".
    if (word && !word->isEmpty())
        return *word;
    const std::optional<double> real = kalvora::testing::savedReal(text, block, property);
    return real ? QString::number(*real, 'g', 12) : QString();
}

void PropertyWindowFixture::expectSaved(const QByteArray& text, const std::vector<Expected>& expected)
{
    for (const Expected& e : expected) {
        const QString value = savedText(text, QString::fromLatin1(e.block), e.property);
        bool number = false;
        // Whether the expected text parses as a number chooses the comparison. "True" and
        // "Merhaba" are compared as text; "-65536" and "15.01696" are compared within 1e-4.
        const double wanted = QString::fromUtf8(e.value).toDouble(&number);
        if (number)
            EXPECT_NEAR(value.toDouble(), wanted, 1e-4) << e.block << "." << e.property;
        else
            EXPECT_EQ(value, QString::fromUtf8(e.value)) << e.block << "." << e.property;
    }
}

} // namespace kalvora::properties::testing
