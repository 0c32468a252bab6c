/*
 * Prints one calibration page, either to an installed printer or to an A4 PDF. The page carries
 * millimetre rulers along the top and left edges, five crosses labelled with their coordinates
 * (four inset from the corners, one in the middle) and written instructions. PageCanvas wraps the
 * painter so that lines are given in millimetres from the paper's corner across the full page. A
 * printer that cannot be found, or painting that fails to start, throws RunError.
 */
#include "print/CalibrationPage.h"

#include "print/RunError.h"
#include "print/RunMessages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>

namespace kalvora::print {

namespace {

constexpr double CrossArm = 4;    // millimetres from the centre to each end of a cross
constexpr double LineWidth = 0.2; // millimetres

// Draws in millimetres from the paper's corner; text goes through the device's own units so
// that point sizes keep their meaning.
class PageCanvas {
public:
    explicit PageCanvas(QPrinter& printer) : m_printer(printer)
    {
        // Painting starts in the constructor, so the printer must be fully set up first. A failed
        // begin throws RunError naming the printer.
        if (!m_painter.begin(&printer))
            throw RunError{QString::fromUtf16(PrintJobFailedMessage).arg(printer.printerName())};
        // Converts millimetres to device units. For example, at a logical 600 dpi, 1 mm is
        // 600/25.4 ≈ 23.6 units.
        m_mm = QTransform::fromScale(printer.logicalDpiX() / 25.4, printer.logicalDpiY() / 25.4);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    // The whole sheet in millimetres rather than the printable area, which matches setFullPage.
    QSizeF size() const { return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size(); }

    void line(QPointF from, QPointF to)
    {
        // Each line sets the millimetre transform again, because text switches to the identity
        // transform.
        m_painter.setTransform(m_mm);
        // The pen width is in millimetres too, since it goes through the same transform.
        m_painter.setPen(QPen(Qt::black, LineWidth, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(from, to);
    }

    // Text of `points` size with its baseline starting at `at`, or ending there when `alignRight`.
    void text(QPointF at, const QString& text, double points, bool alignRight = false)
    {
        // Text is drawn untransformed, so font point sizes follow the device resolution instead of
        // being scaled by the millimetre transform.
        m_painter.setTransform(QTransform());
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        m_painter.setFont(font);
        QPointF device = m_mm.map(at);
        if (alignRight)
            device.rx() -= m_painter.fontMetrics().horizontalAdvance(text);
        m_painter.drawText(device, text);
    }

private:
    QPrinter& m_printer;
    QPainter m_painter;
    QTransform m_mm;
};

std::unique_ptr<QPrinter> calibrationPrinter(const PrintTarget& target)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A PDF file name takes precedence over the printer name.
    if (!target.pdfFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target.pdfFile);
        printer->setPageSize(QPageSize(QPageSize::A4));
    } else if (QPrinterInfo::availablePrinterNames().contains(target.printer)) {
        printer->setPrinterName(target.printer);
    } else {
        throw RunError{QString::fromUtf16(PrintJobFailedMessage).arg(target.printer)};
    }
    printer->setDocName(QStringLiteral("Kalibrasyon"));
    printer->setPageOrientation(QPageLayout::Portrait);
    // With the full page, coordinates start at the paper's corner rather than at the printable
    // area.
    printer->setFullPage(true);
    return printer;
}

// Ticks every millimetre along the top edge (`vertical` false) or the left edge, longer at 5 and
// 10, numbered in millimetres every 10.
void ruler(PageCanvas& page, double length, bool vertical)
{
    // Ticks run from 1 mm up to just below the edge's length. On a 210 mm edge the last tick is at
    // 209 and the last label at 200.
    for (int mm = 1; mm < length; ++mm) {
        // Ticks are 5 mm long every 10 mm, 3.5 mm every 5 mm, and 2 mm otherwise.
        const double tick = mm % 10 == 0 ? 5 : mm % 5 == 0 ? 3.5 : 2;
        const QPointF a = vertical ? QPointF(0, mm) : QPointF(mm, 0);
        const QPointF b = vertical ? QPointF(tick, mm) : QPointF(mm, tick);
        page.line(a, b);
        if (mm % 10 == 0)
            page.text(vertical ? QPointF(2.2, mm + 2.6) : QPointF(mm + 0.6, 4.6), QString::number(mm), 5);
    }
}

// A cross at `centre` with its coordinates written towards the middle of the page.
void cross(PageCanvas& page, QPointF centre)
{
    page.line(centre - QPointF(CrossArm, 0), centre + QPointF(CrossArm, 0));
    page.line(centre - QPointF(0, CrossArm), centre + QPointF(0, CrossArm));
    const QSizeF size = page.size();
    // The 1 mm margin keeps the middle cross, whose x is exactly half the width, counted as left
    // and top, so its label goes to the right and below.
    const bool right = centre.x() > size.width() / 2 + 1;
    const bool bottom = centre.y() > size.height() / 2 + 1;
    // Labels sit 5 mm inwards horizontally. They go 7 mm below the centre, or 5 mm above it on the
    // bottom half, and text on the right half is right-aligned.
    const QPointF at = centre + QPointF(right ? -5 : 5, bottom ? -5 : 7);
    page.text(at, QStringLiteral("(%1 mm, %2 mm)").arg(centre.x(), 0, 'f', 1).arg(centre.y(), 0, 'f', 1), 7, right);
}

void instructions(PageCanvas& page, const QString& printer)
{
    const QSizeF size = page.size();
    const double left = 25;
    // The instructions start 70 mm above the middle and step down 9 mm a line. On 297 mm paper
    // they run from 78.5 to 132.5 mm.
    double y = size.height() / 2 - 70;
    const std::array<QString, 6> lines = {
        QStringLiteral("Yazıcı: %1").arg(printer),
        QStringLiteral("Artılar kağıdın köşelerinden 10 mm içeride ve sayfanın ortasındadır."),
        QStringLiteral("Her artının merkezini kağıdın sol ve üst kenarından ölçün."),
        QStringLiteral("Kaydırma (mm) = beklenen konum − ölçülen konum"),
        QStringLiteral("Ölçek = iki artı arasındaki beklenen uzaklık ÷ ölçülen uzaklık"),
        QStringLiteral("Bu sayfa yazıcının kalibrasyonu uygulanmadan basılır."),
    };
    page.text({left, y}, QStringLiteral("Kalibrasyon Sayfası"), 16);
    for (const QString& line : lines)
        page.text({left, y += 9}, line, 9);
}

} // namespace

void printCalibrationPage(const PrintTarget& target)
{
    // The printer is declared first so it outlives the canvas, which paints through a reference to
    // it. The canvas's painter ends when the canvas is destroyed.
    const auto printer = calibrationPrinter(target);
    PageCanvas page(*printer);
    const QSizeF size = page.size();
    ruler(page, size.width(), false);
    ruler(page, size.height(), true);
    const double inset = CalibrationCrossInset;
    // Four crosses sit CalibrationCrossInset in from each corner, and one sits at the centre.
    for (const QPointF centre :
         {QPointF(inset, inset), QPointF(size.width() - inset, inset), QPointF(inset, size.height() - inset),
          QPointF(size.width() - inset, size.height() - inset), QPointF(size.width() / 2, size.height() / 2)})
        cross(page, centre);
    instructions(page, target.printer);
}

} // namespace kalvora::print
