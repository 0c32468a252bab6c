#pragma once

#include <QPointF>

#include <functional>

class QPainter;

namespace kalvora {
class Block;
class BlockDocument;
} // namespace kalvora

namespace kalvora::print {

// Where the run stands after a label was drawn: what the status window shows, and what a
// caller may check.
struct RunProgress {
    qint64 labelNo = 0;    // LabelNo of the label drawn
    qint64 sequenceNo = 0; // SequenceNo of the label drawn
    qint64 recordNo = 0;   // the data set's record number, 0 without data
    int page = 1;          // sheet number, 1-based
    int row = 1;
    int column = 1;
    QPointF origin; // the cell's top-left corner on the sheet, millimetres
};
using ProgressHook = std::function<void(const RunProgress&)>;

// Paints every top-level block of the document's Root in list order (bottom to top) at the
// painter's transform, leaving out those the filter rejects. An error raised while a block
// paints (an expression that cannot be evaluated) comes out as RunError.
void paintLabel(BlockDocument& document, QPainter& painter, const std::function<bool(const Block&)>& keep = {});

} // namespace kalvora::print
