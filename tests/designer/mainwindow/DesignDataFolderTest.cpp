// The main window reads a design's relative data source from the design's folder, whatever the
// working folder: opened from elsewhere, the data-bound sample previews and prints through the
// window's own commands.

#include "ImageChecks.h"
#include "PdfPages.h"
#include "ShellTestSupport.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/preview/PreviewControl.h"
#include "designer/preview/PreviewWindow.h"
#include "designer/printing/PrintDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

// Answers the modal windows of the print and preview commands as a user would: the print
// dialog prints, the preview closes, the PDF file dialog gets `pdf`, a message box is noted and
// closed.
class ModalAnswers {
public:
    explicit ModalAnswers(QString pdf) : m_pdf(std::move(pdf))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(10);
    }

    QStringList messages;
    int previewPages = -1;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->done(QMessageBox::Ok);
        } else if (auto* preview = qobject_cast<Tonizleme*>(modal)) {
            previewPages = preview->preview()->pageCount();
            preview->accept();
        } else if (auto* dialog = qobject_cast<Tyazdir*>(modal)) {
            dialog->printButton()->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(m_pdf);
            static_cast<QDialog*>(files)->accept(); // QFileDialog makes its accept() protected
        }
    }

    QString m_pdf;
    QTimer m_timer;
};

// Runs in another working folder and returns to the previous one at the end.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : m_previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Ink in a label cell of the printed sheet, in millimetres.
int inkInCell(const QImage& page, int dpi, const QRectF& mm)
{
    const double perMm = dpi / 25.4;
    const QRect area(int(mm.left() * perMm), int(mm.top() * perMm), int(mm.width() * perMm), int(mm.height() * perMm));
    return test::countPixels(page, area.adjusted(4, 4, -4, -4), qRgb(0, 0, 0));
}

} // namespace

TEST(DesignDataFolder, DataBoundSampleOpensPreviewsAndPrintsFromAnotherWorkingFolder)
{
    // No system printer: the design's "PDF" is the built-in PDF printer, which asks for a file.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    ScratchShell shell;
    const QString design = shell.copy("samples/ornek-veri.bed", QStringLiteral("tasarim/ornek-veri.bed"));
    shell.copy("samples/ornek-veri.sqlite", QStringLiteral("tasarim/ornek-veri.sqlite"));
    QTemporaryDir elsewhere;
    const WorkingFolder working(elsewhere.path());
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts(), PrintCommands::standard());

    window.OpenDesign(design, OpenVariant::StartScreen);
    ASSERT_EQ(window.CurrentFileName(), design);
    EXPECT_TRUE(answers.errors.isEmpty()) << answers.errors.join(u'\n').toStdString();

    const QString pdf = shell.dir.filePath(QStringLiteral("baski.pdf"));
    ModalAnswers modals(pdf);
    window.previewDesign();
    EXPECT_EQ(modals.previewPages, 1) << "six labels on one sheet of twelve";
    window.printDesign();
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join(u'\n').toStdString();

    // The three records repeated by their ADET field (2, 1, 3): six labels in the first three
    // rows of the 2 x 6 sheet, 20 mm from the left and 13.5 mm from the top, cells 80 x 40 mm
    // with a 10 mm gap between the columns.
    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    constexpr int Dpi = 50;
    const QImage page = test::renderPdfPage(pdf, 1, Dpi);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 2; ++column) {
            const QRectF cell(20 + column * 90, 13.5 + row * 40, 80, 40);
            EXPECT_EQ(inkInCell(page, Dpi, cell) > 0, row < 3) << "row " << row + 1 << ", column " << column + 1;
        }
}
