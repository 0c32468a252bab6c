/*
 * Converts the modules libzint produced into a DrawnSymbol in block units. Names, content, GS1
 * flag and check-character flag are set first and kept even when libzint reported an error. The
 * geometry is then sized on the block's printer dots and taken as bars, a square matrix, or PDF417
 * rows three times as tall.
 */
#include "model/barcode/capture/ZintSymbol.h"

#include "encoders/gs1/Gs1Conversion.h"
#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/document/Block.h"

#include <QRegularExpression>

#include <zint.h>

#include <algorithm>
#include <cmath>

namespace kalvora {

namespace {

constexpr int PdfRowModules = 3; // a PDF417 row is three modules high

// The reader's name of what libzint drew; EAN and UPC by their width, so that add-ons and lone
// add-ons, which no reader here takes, get none.
QString readerName(int symbology, const ZintModules& m)
{
    switch (symbology) {
    case BARCODE_EANX:
    case BARCODE_EANX_CHK:
    case BARCODE_ISBNX:
        return m.width == 95 ? QStringLiteral("EAN-13") : m.width == 67 ? QStringLiteral("EAN-8") : QString();
    case BARCODE_UPCA: return m.width == 95 ? QStringLiteral("UPC-A") : QString();
    case BARCODE_UPCE: return m.width == 51 ? QStringLiteral("UPC-E") : QString();
    case BARCODE_CODE39: return QStringLiteral("Code39");
    case BARCODE_EXCODE39: return QStringLiteral("Code39Ext");
    case BARCODE_CODE93: return QStringLiteral("Code93");
    case BARCODE_CODE128:
    case BARCODE_GS1_128: return QStringLiteral("Code128");
    case BARCODE_CODABAR: return QStringLiteral("Codabar");
    case BARCODE_C25INTER:
    case BARCODE_ITF14: return QStringLiteral("ITF");
    case BARCODE_PDF417: return QStringLiteral("PDF417");
    case BARCODE_DATAMATRIX: return QStringLiteral("DataMatrix");
    case BARCODE_QRCODE: return QStringLiteral("QRCode");
    case BARCODE_AZTEC: return QStringLiteral("Aztec");
    default: return {};
    }
}

// What the symbol must carry: a GS1 request's element string, an ISBN as the EAN-13 libzint
// made of it, else the value as given.
QString contentOf(const ZintRequest& request, const ZintModules& m)
{
    const QString value = QString::fromStdString(request.data);
    if (request.gs1) {
        QString classic = value;
        // The converter is asked for classic input, so the square brackets around AIs are
        // rewritten as round ones first: [01] becomes (01).
        classic.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
        const auto converted = encoders::gs1::convertGs1(classic.toStdString(), encoders::gs1::Fnc1Type::fnc1GS1,
                                                         encoders::gs1::Fnc1InputType::gs1Classic);
        return converted.error.failed() ? value : QString::fromStdString(converted.text);
    }
    if (request.symbology == BARCODE_ISBNX)
        return QString::fromStdString(m.text).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return value;
}

// The check character Code 39 adds when asked: the reader hands it over with the data.
bool addsCheckCharacter(const ZintRequest& request)
{
    return request.checkDigit && (request.symbology == BARCODE_CODE39 || request.symbology == BARCODE_EXCODE39);
}

double snapped(double dots, bool wholeDots)
{
    // Whole dots are floored but never go below one: 7.8 becomes 7 and 0.4 becomes 1.
    return wholeDots ? std::max(1.0, std::floor(dots)) : dots;
}

void takeBars(DrawnSymbol& s, const ZintModules& m)
{
    // Only row 0 is scanned for runs. A row 11001110 gives bars at 0 with width 2 and at 4 with
    // width 3, both in modules.
    for (int c = 0; c < m.width;) {
        if (!m.isDark(0, c)) {
            ++c;
            continue;
        }
        int end = c;
        while (end < m.width && m.isDark(0, end))
            ++end;
        s.bars.push_back({double(c), double(end - c)});
        c = end;
    }
    s.moduleCount = m.width;
}

void takeModules(DrawnSymbol& s, const ZintModules& m, int rowModules)
{
    // Each libzint row is repeated rowModules times: matrix row r reads source row r / rowModules,
    // so with 3, matrix rows 0 to 2 all come from row 0.
    s.modules = encoders::BitMatrix(m.width, m.rows * rowModules);
    for (int r = 0; r < m.rows * rowModules; ++r)
        for (int c = 0; c < m.width; ++c)
            s.modules.set(c, r, m.isDark(r / rowModules, c));
}

} // namespace

DrawnSymbol zintSymbol(const Block& block, const ZintRequest& request, const ZintModules& m, bool wholeDots)
{
    DrawnSymbol s;
    s.symbology = readerName(request.symbology, m);
    s.content = contentOf(request, m);
    s.gs1 = request.gs1;
    s.checkCharacter = addsCheckCharacter(request);
    // An error or an empty grid returns the symbol with no geometry. For an empty grid with no
    // error, the error text stays empty.
    if (!m.error.empty() || m.rows <= 0 || m.width <= 0) {
        s.error = QString::fromStdString(m.error);
        return s;
    }
    const QSize dots = packDotSize(block);
    const double toX = block.Width() / dots.width(), toY = block.Height() / dots.height();
    const bool pdf417 = request.symbology == BARCODE_PDF417;
    // By default the dot width is shared over all columns and rows get the same height.
    double moduleDots = snapped(double(dots.width()) / m.width, wholeDots);
    double rowDots = moduleDots;
    if (m.squareModules) {
        // Square modules take the smaller per-module size so the matrix fits both ways: 400 by 300
        // dots over 25 by 25 modules gives min(16, 12), that is 12 dots.
        moduleDots = snapped(std::min(double(dots.width()) / m.width, double(dots.height()) / m.rows), wholeDots);
        rowDots = moduleDots;
        takeModules(s, m, 1);
    } else if (pdf417) {
        // PDF417 keeps the shared module width but spreads the height over three matrix rows per
        // row: 90 dots over 10 rows gives 3 dots each.
        rowDots = double(dots.height()) / (m.rows * PdfRowModules);
        takeModules(s, m, PdfRowModules);
    } else {
        takeBars(s, m);
    }
    s.module = QSizeF(moduleDots * toX, rowDots * toY);
    const double height = s.linear() ? block.Height() : s.modules.height() * s.module.height();
    s.area = QRectF(0, 0, m.width * s.module.width(), height);
    return s;
}

} // namespace kalvora
