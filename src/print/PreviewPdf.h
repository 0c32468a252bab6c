#pragma once

#include <QPicture>
#include <QSizeF>
#include <QString>

#include <vector>

namespace kalvora::print {

// Writes preview pages (recorded in millimetres) to a PDF file, one page of `sheet` mm each.
// False with a message when the file cannot be written.
bool writePreviewPdf(const std::vector<QPicture>& pages, QSizeF sheet, const QString& file, QString* error);

} // namespace kalvora::print
