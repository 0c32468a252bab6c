/*
 * Turns the module strings of a PDF417 symbol into pixel rectangles for the dark modules. Each row
 * gets an even share of the height. Columns either get a fixed whole number of pixels per module
 * (security) or share the width evenly. Runs of '1' in a row are merged into one rectangle, using
 * the same edge function for both sides so neighbouring bars meet without gaps.
 */
#include "encoders/pdf417/Pdf417Drawing.h"

#include <cstddef>

#include <functional>

namespace kalvora::encoders::pdf417 {
namespace {

// Edge of part i when `length` pixels are shared among `parts` as evenly as whole pixels allow.
int sharedEdge(int i, int length, int parts)
{
    // The long long product keeps i * length from overflowing; 10 pixels over 3 parts give edges
    // 0, 3, 6 and 10.
    return static_cast<int>(static_cast<long long>(i) * length / parts);
}

void appendRowBars(const std::string& row, int top, int bottom, const std::function<int(int)>& edge,
                   std::vector<pack::PixelRect>& out)
{
    const int modules = static_cast<int>(row.size());
    for (int j = 0; j < modules;) {
        if (row[static_cast<std::size_t>(j)] != '1') {
            ++j;
            continue;
        }
        int end = j;
        while (end < modules && row[static_cast<std::size_t>(end)] == '1')
            ++end;
        out.push_back(pack::PixelRect{edge(j), top, edge(end), bottom});
        j = end;
    }
}

} // namespace

Pdf417Drawing layoutPdf417(const std::vector<std::string>& rows, int width, int height,
                           const Pdf417DrawOptions& options)
{
    Pdf417Drawing drawing;
    // An empty symbol or a non-positive area yields no bars and no error.
    if (rows.empty() || rows.front().empty() || width <= 0 || height <= 0)
        return drawing;
    // The module count is taken from the first row, and every row is drawn against it.
    const int modules = static_cast<int>(rows.front().size());
    const int k = width / modules;
    // In security mode every module is k whole pixels wide, and any pixels to the right of modules
    // * k stay unused; a width below the module count gives k = 0, which is an error.
    if (options.security && k == 0) {
        drawing.error = pack::makeError(pack::PackErrorCode::erOutOfSecurityBox, {});
        return drawing;
    }
    // Without security, a width below the module count is refused unless paintIfSmall is set; then
    // several modules share one pixel.
    if (!options.security && width < modules && !options.paintIfSmall) {
        drawing.error = pack::makeError(pack::PackErrorCode::erSmallPaintBox, {});
        return drawing;
    }
    std::function<int(int)> edge;
    if (options.security)
        edge = [k](int j) { return j * k; };
    else
        edge = [width, modules](int j) { return sharedEdge(j, width, modules); };
    const int count = static_cast<int>(rows.size());
    // Rows always share the height evenly, whatever the security setting: row r spans from its
    // shared edge r to its shared edge r + 1.
    for (int r = 0; r < count; ++r)
        appendRowBars(rows[static_cast<std::size_t>(r)], sharedEdge(r, height, count), sharedEdge(r + 1, height, count),
                      edge, drawing.bars);
    return drawing;
}

} // namespace kalvora::encoders::pdf417
