#include "print/PreviewPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kalvora::print {

bool writePreviewPdf(const std::vector<QPicture>& pages, QSizeF sheet, const QString& file, QString* error)
{
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Kalvora"));
    writer.setPageLayout(QPageLayout(QPageSize(sheet, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(file);
        return false;
    }
    const double scale = writer.resolution() / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        // Playing a picture on a device scales it by the device's resolution over the
        // picture's; the pages are recorded in millimetres, so that scaling is undone here.
        const double sx = scale * pages[i].logicalDpiX() / writer.logicalDpiX();
        const double sy = scale * pages[i].logicalDpiY() / writer.logicalDpiY();
        painter.resetTransform();
        painter.scale(sx, sy);
        painter.drawPicture(0, 0, pages[i]);
    }
    painter.end();
    return true;
}

} // namespace kalvora::print
