/*
 * Declares the insert tools as a one-byte enumeration whose ordinals are the stored values, so
 * each enumerator must keep its place.
 */
#pragma once

#include <cstdint>

namespace kalvora {

// The insert tools an editor can arm, in their stored order (0 to 28).
enum class TBlockInsertMode : std::uint8_t {
    // Ordinal 0; each following enumerator is one more.
    bimSelect,
    bimInsertLine,
    bimInsertRect,
    bimInsertEllipse,
    bimInsertPolygon,
    bimInsertPolyline,
    bimInsertSpline,
    bimInsertFillSpline,
    bimInsertBezier,
    bimInsertFillBezier,
    bimInsertBlockClass,
    bimInsertSnapPoint,
    bimInsertRoundRect,
    bimInsertText,
    bimInsertImage,
    bimInsertStretchText,
    bimInsertBarkod1d,
    bimInsertZenginYazi,
    bimInsertBarkodPDF417,
    bimInsertBarkodDatamatrix,
    bimInsertBezierText,
    bimInsertOleBlock,
    bimInsertSembolYazi,
    bimInsertYaziYaz,
    bimQrcode,
    bimZelvok1d,
    bimGS1Datamatrix,
    biminsertYeniBarkod,
    // Ordinal 28, the last. A new tool added after it leaves every stored ordinal unchanged.
    biminsertYeniQrCode
};

} // namespace kalvora
