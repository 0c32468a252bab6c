// Repaints of the label editor on a busy label: 500 mixed blocks (texts, EAN-13, Code 128 and QR
// barcodes, rectangles, ellipses, lines, a gallery figure) on a 200 x 150 mm label, shown at 200 %
// in a 1280 x 900 window on the offscreen platform.
//   BM_EditorFullRepaint  the whole back buffer painted (RepaintAll), three blocks selected;
//   BM_ViewerFullRepaint  the same paint in a plain TBlockViewer, the peer of the line above;
//   BM_EditorDragStep     one mouse move of 2 pixels sent to the viewport while the left button
//                         holds the focused block, then the merged repaint flushed. Its counters
//                         say what the flush painted: clipped_px is the area of the clip region
//                         per step, full_paints the unclipped buffer paints per step.
//   BM_UndoSnapshot       one undo snapshot of the label (its design text written to memory);
//   BM_Undo               one undo: the label read back from a snapshot and shown.
// Goals: full repaint under 16 ms, drag step under 4 ms, snapshot and undo under 5 ms each.
//
// Run (the platform is offscreen unless QT_QPA_PLATFORM says otherwise):
//   scripts/build.sh editor_bench
//   nice build/bench/editor_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/barcode/blocks/TYeniQrcode.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/gallery/GalleryBlock.h"
#include "model/shapes/Ellipse.h"
#include "model/shapes/Line.h"
#include "model/shapes/Rect.h"
#include "surface/BlockEditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace kalvora;

constexpr int Columns = 20;
constexpr int Rows = 25;
constexpr double CellWidth = 10;  // millimetres: 20 columns fill the 200 mm label
constexpr double CellHeight = 6;  // 25 rows fill its 150 mm
constexpr int DragStepPixels = 2; // one small step of the mouse

std::size_t galleryIndex(std::string_view className)
{
    const auto shapes = galleryShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].className == className)
            return i;
    }
    return 0;
}

std::unique_ptr<TYeniBarkod> linear(TBarkodtipi type)
{
    auto barcode = std::make_unique<TYeniBarkod>();
    barcode->Tipi = type;
    barcode->BarkodYazi = TYeniBarkod::sampleValue(type);
    return barcode;
}

std::unique_ptr<Block> text(int index)
{
    auto block = std::make_unique<TextBlock>();
    block->Text = QStringLiteral("Ürün %1").arg(index);
    return block;
}

// Every tenth block of a kind: three texts, two linear barcodes, a QR Code, four shapes.
std::unique_ptr<Block> newBlock(int index)
{
    switch (index % 10) {
    case 0:
    case 1:
    case 2: return text(index);
    case 3: return linear(TBarkodtipi::tEAN13);
    case 4: return linear(TBarkodtipi::tCODE128);
    case 5: return std::make_unique<TYeniQrcode>();
    case 6: return std::make_unique<Rect>();
    case 7: return std::make_unique<Ellipse>();
    case 8: return std::make_unique<Line>();
    default: return std::make_unique<OutlineShape>(galleryIndex("Pentagon"));
    }
}

// The top-left of a block's cell, in millimetres.
QPointF cellOf(int index)
{
    return {(index % Columns) * CellWidth, (index / Columns) * CellHeight};
}

std::unique_ptr<BlockDocument> busyLabel()
{
    auto document = std::make_unique<BlockDocument>();
    document->setUnitType(UnitType::Millimeter);
    document->Paper().Width = Columns * CellWidth;
    document->Paper().Height = Rows * CellHeight;
    for (int i = 0; i < Columns * Rows; ++i) {
        std::unique_ptr<Block> block = newBlock(i);
        Block& placed = *block;
        document->root().AddBlock(std::move(block));
        const QPointF at = cellOf(i);
        placed.SetBounds(at.x() + 0.5, at.y() + 0.5, CellWidth - 1, CellHeight - 1, 0, false);
    }
    return document;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Shows a view of the busy label at 200 % and lets its first paints run.
template <class View> std::unique_ptr<View> shownView()
{
    auto view = std::make_unique<View>();
    view->resize(1280, 900);
    view->setScale(2.0f);
    view->SetDocument(busyLabel());
    view->show();
    view->ResetView();
    settle();
    return view;
}

// What the buffer paints of a view did.
struct PaintCount {
    int full = 0;
    int clipped = 0;
    double clippedPixels = 0;
};

double area(const QRegion& region)
{
    double sum = 0;
    for (const QRect& r : region)
        sum += double(r.width()) * r.height();
    return sum;
}

void countPaints(TBlockViewer& view, PaintCount& count)
{
    view.setOnPaint([&count](TBlockViewer&, QPainter& painter, const FloatRect&) {
        if (!painter.hasClipping()) {
            ++count.full;
            return;
        }
        ++count.clipped;
        painter.save();
        painter.resetTransform(); // the clip in buffer pixels
        count.clippedPixels += area(painter.clipRegion());
        painter.restore();
    });
}

void sendMouse(TBlockViewer& view, QEvent::Type type, QPoint client, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = {})
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, client, view.viewport()->mapToGlobal(client), button, buttons, modifiers);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

void click(TBlockViewer& view, QPoint client, Qt::KeyboardModifiers modifiers = {})
{
    sendMouse(view, QEvent::MouseButtonPress, client, Qt::LeftButton, modifiers);
    sendMouse(view, QEvent::MouseButtonRelease, client, Qt::NoButton, modifiers);
}

// The client pixel of the middle of a block's cell.
QPoint middleOf(const TBlockViewer& view, int index)
{
    const QPointF at = cellOf(index) + QPointF(CellWidth / 2, CellHeight / 2);
    return view.WorldToClient(at.x(), at.y());
}

// Blocks well inside the window at 200 % (index = row * Columns + column; the kind is index % 10).
constexpr int DraggedEan13 = 5 * Columns + 3;
constexpr int SelectedBlocks[] = {5 * Columns + 6, 5 * Columns + 7, 6 * Columns + 6}; // rect, ellipse, rect

void fullRepaint(benchmark::State& state, TBlockViewer& view)
{
    PaintCount count;
    countPaints(view, count);
    for (auto _ : state)
        view.RepaintAll();
    settle();
    state.counters["full_paints"] = benchmark::Counter(count.full, benchmark::Counter::kAvgIterations);
}

void BM_ViewerFullRepaint(benchmark::State& state)
{
    auto view = shownView<TBlockViewer>();
    fullRepaint(state, *view);
}

void BM_EditorFullRepaint(benchmark::State& state)
{
    auto editor = shownView<TBlockEditor>();
    for (int index : SelectedBlocks)
        click(*editor, middleOf(*editor, index), index == SelectedBlocks[0] ? Qt::NoModifier : Qt::ControlModifier);
    settle();
    if (editor->SelectedCount() != 3) {
        state.SkipWithError("three blocks should be selected");
        return;
    }
    fullRepaint(state, *editor);
}

void BM_EditorDragStep(benchmark::State& state)
{
    auto editor = shownView<TBlockEditor>();
    const QPoint press = middleOf(*editor, DraggedEan13);
    click(*editor, press);
    sendMouse(*editor, QEvent::MouseButtonPress, press, Qt::LeftButton);
    settle();
    if (!dynamic_cast<TYeniBarkod*>(editor->FocusedBlock())) {
        state.SkipWithError("the EAN-13 block should have the focus");
        return;
    }
    PaintCount count;
    countPaints(*editor, count);
    bool away = false;
    for (auto _ : state) {
        away = !away;
        const QPoint to = press + QPoint(away ? DragStepPixels : 0, 0);
        const int before = count.full + count.clipped;
        sendMouse(*editor, QEvent::MouseMove, to, Qt::LeftButton);
        for (int i = 0; i < 10 && count.full + count.clipped == before; ++i)
            QCoreApplication::processEvents();
    }
    sendMouse(*editor, QEvent::MouseButtonRelease, press, Qt::NoButton);
    settle();
    using C = benchmark::Counter;
    state.counters["full_paints"] = C(count.full, C::kAvgIterations);
    state.counters["clipped_paints"] = C(count.clipped, C::kAvgIterations);
    state.counters["clipped_px"] = C(count.clippedPixels, C::kAvgIterations);
    const QSize window = editor->viewport()->size();
    state.counters["window_px"] = double(window.width()) * window.height();
}

// One undo snapshot of the busy label: the whole document written as design text.
void BM_UndoSnapshot(benchmark::State& state)
{
    auto editor = shownView<TBlockEditor>();
    for (auto _ : state)
        editor->SaveUndo();
}

// One undo: the label read back from the last snapshot and shown in place of the current one.
void BM_Undo(benchmark::State& state)
{
    auto editor = shownView<TBlockEditor>();
    for (auto _ : state) {
        state.PauseTiming();
        editor->SaveUndo();
        state.ResumeTiming();
        editor->Undo();
    }
    settle();
}

BENCHMARK(BM_ViewerFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
