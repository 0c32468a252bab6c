/*
 * Vertex tables for the flowchart symbols, each one closed figure whose curved edges are drawn as
 * runs of short straight segments. flowchartOutlines lists them by class name with traceOutline
 * procedures, and it is the last family findGalleryOutline searches.
 */
#include "model/gallery/Outline.h"

// Flowchart symbols.
// Vertices are fractions of the width and height, figure after figure.

// clang-format off
namespace kalvora {

namespace {

// The top and sides are straight. From (1, 0.767) the bottom edge waves down to its low point at
// (0.256, 1) and back up to (0, 0.871).
constexpr OutlineVertex chartDocumentVertices[] = {
    {0, 0}, {1, 0}, {1, 0.767f}, {0.943f, 0.746f}, {0.885f, 0.727f}, {0.827f, 0.713f}, {0.767f, 0.707f},
    {0.675f, 0.729f}, {0.591f, 0.783f}, {0.511f, 0.853f}, {0.432f, 0.924f}, {0.348f, 0.978f}, {0.256f, 1},
    {0.21f, 0.993f}, {0.166f, 0.976f}, {0.124f, 0.952f}, {0.0831f, 0.923f}, {0.042f, 0.895f}, {0, 0.871f},
};
constexpr std::uint16_t chartDocumentFigures[] = {19};
constexpr Outline chartDocument{chartDocumentVertices, chartDocumentFigures};

// A parallelogram leaning right: the top edge runs from x = 0.164 to 1 and the bottom edge from 0
// to 0.836.
constexpr OutlineVertex chartDataVertices[] = {
    {0, 1}, {0.164f, 0}, {1, 0}, {0.836f, 1},
};
constexpr std::uint16_t chartDataFigures[] = {4};
constexpr Outline chartData{chartDataVertices, chartDataFigures};

// The top and bottom are straight between x = 0.0765 and 0.918. Both ends bow outward and reach x
// = 0 and x = 1 near mid-height.
constexpr OutlineVertex chartDirectDataVertices[] = {
    {0.0765f, 0}, {0.918f, 0}, {0.943f, 0.0245f}, {0.966f, 0.0955f}, {0.984f, 0.206f}, {0.996f, 0.345f},
    {1, 0.495f}, {0.997f, 0.629f}, {0.989f, 0.75f}, {0.976f, 0.854f}, {0.959f, 0.933f}, {0.939f, 0.983f},
    {0.918f, 1}, {0.0765f, 1}, {0.0529f, 0.976f}, {0.0315f, 0.905f}, {0.0146f, 0.794f}, {0.00374f, 0.655f},
    {0, 0.495f}, {0.00374f, 0.345f}, {0.0146f, 0.206f}, {0.0315f, 0.0955f}, {0.0529f, 0.0245f},
};
constexpr std::uint16_t chartDirectDataFigures[] = {23};
constexpr Outline chartDirectData{chartDirectDataVertices, chartDirectDataFigures};

// A circle traced from the bottom middle through its left, top and right sides. It is left at
// (0.883, 0.84) and runs out along a tail to the right edge; the closing segment from (1, 1) back
// to (0.5, 1) draws the tail's lower side.
constexpr OutlineVertex chartSequentialDataVertices[] = {
    {0.5f, 1}, {0.413f, 0.992f}, {0.329f, 0.97f}, {0.25f, 0.933f}, {0.179f, 0.883f}, {0.117f, 0.821f},
    {0.067f, 0.75f}, {0.0302f, 0.671f}, {0.0076f, 0.587f}, {0, 0.5f}, {0.0076f, 0.413f}, {0.0302f, 0.329f},
    {0.067f, 0.25f}, {0.117f, 0.179f}, {0.179f, 0.117f}, {0.25f, 0.067f}, {0.329f, 0.0302f}, {0.413f, 0.0076f},
    {0.497f, 0}, {0.587f, 0.0076f}, {0.671f, 0.0302f}, {0.75f, 0.067f}, {0.821f, 0.117f}, {0.883f, 0.179f},
    {0.933f, 0.25f}, {0.97f, 0.329f}, {0.992f, 0.413f}, {1, 0.5f}, {0.992f, 0.59f}, {0.967f, 0.678f},
    {0.928f, 0.759f}, {0.883f, 0.84f}, {1, 0.84f}, {1, 1},
};
constexpr std::uint16_t chartSequentialDataFigures[] = {34};
constexpr Outline chartSequentialData{chartSequentialDataVertices, chartSequentialDataFigures};

// The closing segment from (0, 0.311) back to (1, 0) forms the slanted top edge.
constexpr OutlineVertex chartManualInputVertices[] = {
    {1, 0}, {1, 1}, {0, 1}, {0, 0.311f},
};
constexpr std::uint16_t chartManualInputFigures[] = {4};
constexpr Outline chartManualInput{chartManualInputVertices, chartManualInputFigures};

// A trapezoid narrowing from the full top edge to a bottom edge from x = 0.243 to 0.757.
constexpr OutlineVertex chartManualOperationVertices[] = {
    {0, 0}, {1, 0}, {0.757f, 1}, {0.243f, 1},
};
constexpr std::uint16_t chartManualOperationFigures[] = {4};
constexpr Outline chartManualOperation{chartManualOperationVertices, chartManualOperationFigures};

// The sides run straight down to y = 0.606 and then meet in a point at (0.5, 1).
constexpr OutlineVertex chartOffPageRefVertices[] = {
    {0, 0}, {1, 0}, {1, 0.606f}, {0.5f, 1}, {0, 0.606f},
};
constexpr std::uint16_t chartOffPageRefFigures[] = {5};
constexpr Outline chartOffPageRef{chartOffPageRefVertices, chartOffPageRefFigures};

// The right end bows outward as in the direct-data symbol. The left end comes to a point at (0,
// 0.5) along curved edges.
constexpr OutlineVertex chartDisplayVertices[] = {
    {0.259f, 0}, {0.911f, 0}, {0.934f, 0.017f}, {0.956f, 0.067f}, {0.974f, 0.146f}, {0.988f, 0.25f},
    {0.997f, 0.371f}, {1, 0.528f}, {0.997f, 0.629f}, {0.988f, 0.75f}, {0.974f, 0.854f}, {0.956f, 0.933f},
    {0.934f, 0.983f}, {0.911f, 1}, {0.259f, 1}, {0.205f, 0.947f}, {0.155f, 0.882f}, {0.11f, 0.805f},
    {0.0688f, 0.716f}, {0.0322f, 0.614f}, {0, 0.5f}, {0.0273f, 0.402f}, {0.0579f, 0.312f}, {0.0917f, 0.232f},
    {0.129f, 0.16f}, {0.169f, 0.098f}, {0.212f, 0.0445f},
};
constexpr std::uint16_t chartDisplayFigures[] = {27};
constexpr Outline chartDisplay{chartDisplayVertices, chartDisplayFigures};

// The left end bows outward. The right end curves inward from (1, 0) to x = 0.839 at mid-height
// and back out to (1, 1).
constexpr OutlineVertex chartStoredDataVertices[] = {
    {0.174f, 0}, {1, 0}, {0.958f, 0.017f}, {0.919f, 0.067f}, {0.886f, 0.146f}, {0.861f, 0.25f}, {0.844f, 0.371f},
    {0.839f, 0.5f}, {0.843f, 0.611f}, {0.855f, 0.717f}, {0.874f, 0.812f}, {0.9f, 0.891f}, {0.93f, 0.95f},
    {0.964f, 0.987f}, {1, 1}, {0.174f, 1}, {0.14f, 0.99f}, {0.107f, 0.962f}, {0.0773f, 0.916f}, {0.051f, 0.854f},
    {0.0293f, 0.778f}, {0.0132f, 0.691f}, {0.00334f, 0.598f}, {0, 0.5f}, {0.00334f, 0.402f}, {0.0132f, 0.309f},
    {0.0293f, 0.222f}, {0.051f, 0.146f}, {0.0773f, 0.0843f}, {0.107f, 0.0381f}, {0.14f, 0.00961f},
};
constexpr std::uint16_t chartStoredDataFigures[] = {31};
constexpr Outline chartStoredData{chartStoredDataVertices, chartStoredDataFigures};

// Both the top and the bottom edges wave, between straight sides at x = 0 and x = 1.
constexpr OutlineVertex chartPaperTapeVertices[] = {
    {0, 0.043f}, {0.0682f, 0.0864f}, {0.134f, 0.136f}, {0.203f, 0.177f}, {0.277f, 0.194f}, {0.381f, 0.174f},
    {0.48f, 0.126f}, {0.577f, 0.0683f}, {0.676f, 0.0202f}, {0.78f, 0}, {0.836f, 0.00536f}, {0.891f, 0.0188f},
    {0.946f, 0.0362f}, {1, 0.0538f}, {1, 0.86f}, {0.942f, 0.836f}, {0.882f, 0.815f}, {0.821f, 0.806f},
    {0.737f, 0.82f}, {0.656f, 0.856f}, {0.578f, 0.903f}, {0.5f, 0.95f}, {0.419f, 0.986f}, {0.335f, 1},
    {0.246f, 0.983f}, {0.163f, 0.94f}, {0.0817f, 0.888f}, {0, 0.839f},
};
constexpr std::uint16_t chartPaperTapeFigures[] = {28};
constexpr Outline chartPaperTape{chartPaperTapeVertices, chartPaperTapeFigures};

// A hexagon with points at mid-height on both sides; each slanted pair takes 0.167 of the width at
// its end.
constexpr OutlineVertex chartPreparationVertices[] = {
    {0.167f, 1}, {0, 0.5f}, {0.167f, 0}, {0.833f, 0}, {1, 0.5f}, {0.833f, 1},
};
constexpr std::uint16_t chartPreparationFigures[] = {6};
constexpr Outline chartPreparation{chartPreparationVertices, chartPreparationFigures};

// A rectangle with the top-left corner cut off from (0.0909, 0) to (0, 0.178).
constexpr OutlineVertex chartCardVertices[] = {
    {0.0909f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.178f},
};
constexpr std::uint16_t chartCardFigures[] = {5};
constexpr Outline chartCard{chartCardVertices, chartCardFigures};

// The top and bottom are straight between x = 0.176 and 0.818. Both ends round out to the box
// sides at y = 0.5.
constexpr OutlineVertex chartTerminatorVertices[] = {
    {0.176f, 0}, {0.818f, 0}, {0.865f, 0.017f}, {0.909f, 0.067f}, {0.947f, 0.146f}, {0.976f, 0.25f},
    {0.994f, 0.371f}, {1, 0.5f}, {0.994f, 0.629f}, {0.976f, 0.75f}, {0.947f, 0.854f}, {0.909f, 0.933f},
    {0.865f, 0.983f}, {0.818f, 1}, {0.176f, 1}, {0.13f, 0.983f}, {0.088f, 0.933f}, {0.0515f, 0.854f},
    {0.0236f, 0.75f}, {0.006f, 0.629f}, {0, 0.5f}, {0.00441f, 0.389f}, {0.0174f, 0.283f}, {0.0384f, 0.188f},
    {0.0663f, 0.109f}, {0.0996f, 0.0495f}, {0.137f, 0.0125f},
};
constexpr std::uint16_t chartTerminatorFigures[] = {27};
constexpr Outline chartTerminator{chartTerminatorVertices, chartTerminatorFigures};

// findGalleryOutline scans this table by className. Each name must match a GalleryShape className
// exactly, or that block gets no procedure.
constexpr NamedOutline outlines[] = {
    {"ChartDocument", &chartDocument, &traceOutline<chartDocument>},
    {"ChartData", &chartData, &traceOutline<chartData>},
    {"ChartDirectData", &chartDirectData, &traceOutline<chartDirectData>},
    {"ChartSequentialData", &chartSequentialData, &traceOutline<chartSequentialData>},
    {"ChartManualInput", &chartManualInput, &traceOutline<chartManualInput>},
    {"ChartManualOperation", &chartManualOperation, &traceOutline<chartManualOperation>},
    {"ChartOffPageRef", &chartOffPageRef, &traceOutline<chartOffPageRef>},
    {"ChartDisplay", &chartDisplay, &traceOutline<chartDisplay>},
    {"ChartStoredData", &chartStoredData, &traceOutline<chartStoredData>},
    {"ChartPaperTape", &chartPaperTape, &traceOutline<chartPaperTape>},
    {"ChartPreparation", &chartPreparation, &traceOutline<chartPreparation>},
    {"ChartCard", &chartCard, &traceOutline<chartCard>},
    {"ChartTerminator", &chartTerminator, &traceOutline<chartTerminator>},
};

} // namespace

std::span<const NamedOutline> flowchartOutlines() { return outlines; }

} // namespace kalvora
// clang-format on
