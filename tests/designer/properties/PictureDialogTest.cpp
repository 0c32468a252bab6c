// The picture dialog's file and data field choices on the real main window.

#include "DialogDriver.h"
#include "PropertyWindowFixture.h"
#include "SqliteTable.h"
#include "designer/properties/PictureProperties.h"
#include "designer/properties/PropertyTexts.h"
#include "model/document/BlockDocument.h"
#include "model/shapes/Image.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QVariant>

using namespace kalvora;
using namespace kalvora::properties::testing;

namespace {

// gtest builds a new fixture for each test, so every test starts from a freshly written design and
// an untouched "Resim" image block.
class PictureDialogTest : public PropertyWindowFixture, public ::testing::Test {
protected:
    // The dynamic_cast to a reference throws std::bad_cast if "Resim" is not an Image, and block()
    // throws when no block has that name; either way the test fails.
    Image& image() { return dynamic_cast<Image&>(block(QStringLiteral("Resim"))); }

    QString writePng(const QString& name)
    {
        // The picture is 8 x 6 pixels so the embedded picture's size can later be checked against
        // QSize(8, 6).
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString file = shell.dir.filePath(name);
        // This is EXPECT rather than ASSERT because a fatal assertion can only return from a void
        // function; on a failed save the path is still returned.
        EXPECT_TRUE(picture.save(file));
        return file;
    }

    // A data source of one record: a name, a picture and bytes that are no picture.
    void useDataSource()
    {
        const QString file = shell.dir.filePath(QStringLiteral("resimler.sqlite"));
        // The table's RESIM value is the whole content of this PNG file, so it holds a real
        // picture.
        QFile png(writePng(QStringLiteral("alan.png")));
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        // One row goes in: AD is text and so is never offered, RESIM holds the PNG bytes, and
        // BOZUK holds five bytes that decode as no image.
        test::writeSqliteTable(file, QStringLiteral("CREATE TABLE T (AD TEXT, RESIM BLOB, BOZUK BLOB)"),
                               QStringLiteral("INSERT INTO T VALUES ('elma', ?, ?)"),
                               {{png.readAll(), QByteArray("bozuk")}});
        // The document's paper is pointed at the SQLite file and table, so the dialog lists that
        // table's fields.
        PaperOptions& paper = window->document()->Paper();
        paper.ConString = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(file);
        paper.TableName = QStringLiteral("T");
        paper.SQL.lines = {QStringLiteral("SELECT * FROM [T]")};
    }
};

// "Gözat" shows the file; confirmed with "Gömülü" the picture is embedded from it.
TEST_F(PictureDialogTest, ChosenFileIsEmbedded)
{
    const QString file = writePng(QStringLiteral("logo.png"));
    open(QStringLiteral("Resim"), Entry::DoubleClick, [&](QDialog& d) {
        auto* dialog = qobject_cast<properties::PictureProperties*>(&d);
        ASSERT_NE(dialog, nullptr);
        // choosePicture is called directly with the path instead of going through a file chooser.
        dialog->choosePicture(file);
        click(d, QStringLiteral("Gömülü"));
        click(d, QStringLiteral("&Tamam"));
    });
    EXPECT_EQ(image().DosyaIsmi, file);
    EXPECT_TRUE(image().Gomulu);
    EXPECT_EQ(image().picture().image().size(), QSize(8, 6));
}

// Only byte fields are offered; one whose bytes are no picture is reported, and bound when confirmed.
TEST_F(PictureDialogTest, FieldWithoutPictureIsReported)
{
    useDataSource();
    QStringList offered;
    QString message;
    open(QStringLiteral("Resim"), Entry::ContextMenu, [&](QDialog& d) {
        auto* fields = qobject_cast<QComboBox*>(control(d, QStringLiteral("Alanlar:")));
        ASSERT_NE(fields, nullptr);
        for (int i = 0; i < fields->count(); ++i)
            offered << fields->itemText(i);
        // The warning box opens modally inside chooseText and blocks it. This reply, and the
        // confirm after it, are queued first so they run in the box's own event loop once it is
        // up.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->accept();
            click(d, QStringLiteral("&Tamam"));
        });
        chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("BOZUK"));
    });
    // Only the two blob fields appear, in table order; the text field AD is left out.
    EXPECT_EQ(offered, QStringList({QStringLiteral("RESIM"), QStringLiteral("BOZUK")}));
    EXPECT_EQ(message, properties::texts::FieldHoldsNoPicture);
    // The field is bound even though the warning was shown.
    EXPECT_EQ(image().DataVeriText, QStringLiteral("BOZUK"));
}

TEST_F(PictureDialogTest, PictureFieldIsTakenWithoutMessage)
{
    useDataSource();
    open(QStringLiteral("Resim"), Entry::DoubleClick, [](QDialog& d) {
        // Choosing "Database" switches the source, so confirming sets DataVeri and clears
        // EkranVeri.
        click(d, QStringLiteral("Database"));
        chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("RESIM"));
        click(d, QStringLiteral("&Tamam"));
    });
    EXPECT_EQ(image().DataVeriText, QStringLiteral("RESIM"));
    EXPECT_TRUE(image().DataVeri);
    EXPECT_FALSE(image().EkranVeri);
}

} // namespace
