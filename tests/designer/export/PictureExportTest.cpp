// "Export" of the focused block and "Resim Olarak Kaydet..." of the label, driven through the
// main window's entries and its export dialog; each file is read back.

#include "ShellTestSupport.h"
#include "designer/export/ExportTexts.h"
#include "designer/export/PictureExportDialog.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/ModalDriver.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QtEndian>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

const QString Code = QStringLiteral("8690050220521");

template <typename W> W* named(QWidget& root, const QString& name)
{
    for (W* w : root.findChildren<W*>()) {
        if (w->accessibleName() == name)
            return w;
    }
    return nullptr;
}

// What the message after the export said.
struct ExportAnswer {
    QString message;
    QString caption;
};

// Answers the export dialog with the file and 300 dpi typed under "Diğer", then takes the message.
std::shared_ptr<ExportAnswer> answerExport(const QString& path)
{
    auto answer = std::make_shared<ExportAnswer>();
    whenModal<Tresimkaydetform>(
        [path, answer](Tresimkaydetform& dialog) {
            whenModal<QMessageBox>(
                [answer](QMessageBox& box) {
                    answer->message = box.text();
                    answer->caption = box.windowTitle();
                    box.done(QMessageBox::Ok);
                },
                [] { ADD_FAILURE() << "no message after the export"; });
            named<QLineEdit>(dialog, QStringLiteral("Dosya"))->setText(path);
            named<QRadioButton>(dialog, QStringLiteral("Diğer"))->setChecked(true);
            named<QLineEdit>(dialog, QStringLiteral("Diğer Çözünürlük"))->setText(QStringLiteral("300"));
            named<QAbstractButton>(dialog, QStringLiteral("Tamam"))->click();
        },
        [] { ADD_FAILURE() << "the export dialog is not shown"; });
    return answer;
}

std::string decode(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    const ZXing::Result r = ZXing::ReadBarcode(
        {grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())}, hints);
    return r.isValid() ? r.text() : std::string();
}

// Our TIFFs are uncompressed RGB in one strip: the strip is read as it lies.
QImage readTiff(const QByteArray& tiff)
{
    const auto u32 = [&tiff](qsizetype at) { return qFromLittleEndian<quint32>(tiff.constData() + at); };
    const auto entry = [&](quint16 tag) {
        const quint32 ifd = u32(4);
        const quint16 count = qFromLittleEndian<quint16>(tiff.constData() + ifd);
        for (quint16 i = 0; i < count; ++i) {
            const qsizetype at = ifd + 2 + i * 12;
            if (qFromLittleEndian<quint16>(tiff.constData() + at) == tag)
                return u32(at + 8);
        }
        return quint32(0);
    };
    const int w = int(entry(256)), h = int(entry(257));
    const quint32 offset = entry(273);
    if (!tiff.startsWith("II*") || w <= 0 || h <= 0 || offset + quint32(w * h * 3) > quint32(tiff.size()))
        return {};
    return QImage(reinterpret_cast<const uchar*>(tiff.constData() + offset), w, h, w * 3, QImage::Format_RGB888).copy();
}

struct FormatCase {
    const char* name;
    const char* file;
    // Checks the written bytes; empty text when they hold the block.
    std::function<std::string(const QByteArray&)> check;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string decodesFromQt(const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return "unreadable";
    if (std::abs(image.dotsPerMeterX() - 11811) > 1)
        return "not 300 dpi: " + std::to_string(image.dotsPerMeterX());
    return decode(image) == Code.toStdString() ? "" : "does not decode";
}

std::string decodesLoosely(const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    return !image.isNull() && decode(image) == Code.toStdString() ? "" : "does not decode";
}

// Vector shapes and no bitmap, drawn back by Qt's SVG renderer into a readable barcode.
std::string svgHoldsTheBlock(const QByteArray& b)
{
    const bool vectors = b.contains("<path") || b.contains("<polygon") || b.contains("<rect");
    if (!vectors || b.contains("<image"))
        return "no vector paths";
    QSvgRenderer renderer(b);
    // Drawn at the 300 dpi of its view box; the block's picture ends at its first bar, so a
    // quiet zone goes around it for the reader.
    const QSize size = renderer.viewBox().size();
    QImage image(size + QSize(80, 80), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(40, 40), size));
    painter.end();
    return decode(image) == Code.toStdString() ? "" : "does not decode";
}

// No image object (Qt compresses the page's drawing), rendered by pdftoppm at 300 dpi into a
// readable barcode.
std::string pdfHoldsTheBlock(const QByteArray& b)
{
    if (!b.startsWith("%PDF") || b.contains("/Subtype /Image"))
        return "not a vector PDF";
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("blok.pdf")));
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(b) != b.size())
        return "cannot write";
    pdf.close();
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                       QStringLiteral("-singlefile"), pdf.fileName(), dir.filePath(QStringLiteral("sayfa"))});
    return decode(QImage(dir.filePath(QStringLiteral("sayfa.pgm")))) == Code.toStdString() ? "" : "does not decode";
}

const FormatCase Formats[] = {
    {"Png", "blok.png", decodesFromQt},
    {"Bmp", "blok.bmp", decodesFromQt},
    {"Jpeg", "blok.jpg", decodesFromQt},
    {"Gif", "blok.gif", decodesLoosely},
    {"Tiff", "blok.tif",
     [](const QByteArray& b) {
         return decode(readTiff(b)) == Code.toStdString() ? std::string() : std::string("does not decode");
     }},
    {"Svg", "blok.svg", svgHoldsTheBlock},
    {"Pdf", "blok.pdf", pdfHoldsTheBlock},
};

class PictureExportTest : public ::testing::TestWithParam<FormatCase> {
protected:
    ScratchShell shell;
    TForm1 window{shell.environment};

    void SetUp() override
    {
        auto code = std::make_unique<TYeniBarkod>();
        code->BarkodYazi = Code;
        TYeniBarkod* raw = code.get();
        window.document()->root().AddBlock(std::move(code));
        raw->SetBounds(10, 10, 40, 20, 0, false);
        window.actions().hepsiniSec->trigger();
    }
};

} // namespace

TEST_P(PictureExportTest, BlockAt300DpiReadsBack)
{
    const FormatCase& c = GetParam();
    ASSERT_TRUE(window.actions().disaAktar->isEnabled());
    const QString path = shell.dir.filePath(QLatin1String(c.file));
    const auto answers = answerExport(path);
    window.actions().disaAktar->trigger();
    EXPECT_EQ(answers->message, texts::PictureSaved);
    EXPECT_EQ(answers->caption, texts::InfoCaption);
    EXPECT_EQ(c.check(fileBytes(path)), "");
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureExportTest, ::testing::ValuesIn(Formats),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// The 40 x 20 mm block at 300 dpi: 472 x 236 pixels of box, plus the pen's half on each side.
TEST_F(PictureExportTest, BitmapHasTheBlocksSizeAtTheResolution)
{
    const QString path = shell.dir.filePath(QStringLiteral("boyut.png"));
    const auto answers = answerExport(path);
    window.actions().disaAktar->trigger();
    const QImage image(path);
    EXPECT_NEAR(image.width(), 472, 3);
    EXPECT_NEAR(image.height(), 236, 3);
}

// A folder that cannot be written: the error message, and no file, whole or partial.
TEST_F(PictureExportTest, ReadOnlyFolderShowsTheErrorAndLeavesNothing)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    const QString folder = shell.dir.filePath(QStringLiteral("salt-okunur"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const auto answers = answerExport(QDir(folder).filePath(QStringLiteral("blok.png")));
    window.actions().disaAktar->trigger();
    EXPECT_EQ(answers->message, texts::PictureNotSaved);
    EXPECT_EQ(answers->caption, QStringLiteral("Hata"));
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A target whose folder is a file fails for every user alike.
TEST_F(PictureExportTest, FolderThatIsAFileShowsTheError)
{
    const QString notFolder = shell.dir.filePath(QStringLiteral("dosya"));
    QFile(notFolder).open(QIODevice::WriteOnly);
    const auto answers = answerExport(QDir(notFolder).filePath(QStringLiteral("blok.png")));
    window.actions().disaAktar->trigger();
    EXPECT_EQ(answers->message, texts::PictureNotSaved);
    EXPECT_EQ(fileBytes(notFolder), QByteArray());
}

// An extension that names no format we write (the metafile among them) is refused.
TEST_F(PictureExportTest, UnknownTypeIsRefused)
{
    const QString path = shell.dir.filePath(QStringLiteral("blok.emf"));
    const auto answers = answerExport(path);
    window.actions().disaAktar->trigger();
    EXPECT_EQ(answers->message, texts::PictureNotSaved);
    EXPECT_FALSE(QFile::exists(path));
}

// The whole label from "Dosya": the label's 80 x 40 mm at 300 dpi, the barcode readable.
TEST_F(PictureExportTest, LabelFromTheFileMenu)
{
    const QString path = shell.dir.filePath(QStringLiteral("etiket.png"));
    const auto answers = answerExport(path);
    window.actions().etiketResmi->trigger();
    EXPECT_EQ(answers->message, texts::PictureSaved);
    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(945, 472));
    EXPECT_EQ(decode(image), Code.toStdString());
}
