/*
 * Turns the PDF417 rows an encoder returns as strings of '0' and '1' into a DrawnSymbol sized to
 * the block. moduleRows widens each row into three matrix rows, and pdf417Symbol derives the
 * module width and row height from the block's printer dots.
 */
#include "model/barcode/capture/Pdf417Symbol.h"

#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/document/Block.h"

namespace kalvora {

namespace {

constexpr int RowModules = 3;

encoders::BitMatrix moduleRows(const std::vector<std::string>& rows)
{
    // Every row is read as wide as the first, so a caller must pass a non-empty list; pdf417Symbol
    // checks this before calling.
    const int width = int(rows.front().size());
    encoders::BitMatrix m(width, int(rows.size()) * RowModules);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < width; ++x)
            m.set(x, y, rows[std::size_t(y / RowModules)][std::size_t(x)] == '1');
    return m;
}

} // namespace

DrawnSymbol pdf417Symbol(const Block& block, const std::vector<std::string>& rows,
                         const encoders::pack::PackError& error, bool security, bool micro, const QString& value)
{
    DrawnSymbol s;
    s.symbology = micro ? QString() : QStringLiteral("PDF417");
    s.content = value;
    if (error.failed() || rows.empty() || rows.front().empty()) {
        s.error = QString::fromStdString(error.text);
        return s;
    }
    s.modules = moduleRows(rows);
    const QSize dots = packDotSize(block);
    const int width = s.modules.width();
    // With security the width is a whole number of dots: 500 dots over 69 modules gives 7 dots
    // each, leaving 17 dots unused. Otherwise each module gets about 7.25 dots.
    const double moduleDots = security ? double(dots.width() / width) : double(dots.width()) / width;
    const double rowDots = double(dots.height()) / s.modules.height();
    s.module = QSizeF(moduleDots * block.Width() / dots.width(), rowDots * block.Height() / dots.height());
    // The height is the whole block, whatever the row count.
    s.area = QRectF(0, 0, width * s.module.width(), block.Height());
    return s;
}

} // namespace kalvora
