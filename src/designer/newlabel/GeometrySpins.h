#pragma once

#include "surface/sheet/SheetGeometry.h"

#include <QList>

class QAbstractSpinBox;
class QDoubleSpinBox;
class QGroupBox;
class QSpinBox;
class QString;
class QWidget;

namespace kalvora {
class BlockDocument;
class PaperOptions;
} // namespace kalvora
namespace kalvora::surface {
class TSayfaOzellikleri;
}

namespace kalvora::app {

// The document's label sheet as the sheet picture draws it.
surface::SheetGrid sheetGridOf(const PaperOptions& paper);
// A design's sheet in millimetres, whatever unit the design is drawn in: the wizard's spins.
surface::SheetGrid sheetGridInMillimetres(const BlockDocument& design);

// The picture takes the sheet: label size, gaps, margins, rows, columns and sheet size.
void showGrid(surface::TSayfaOzellikleri& picture, const surface::SheetGrid& grid);

// Decimals of the length spins: catalogue stocks are given to the micrometre, and a spin that
// rounded them to a tenth would move every cell of a sheet.
constexpr int LengthDecimals = 3;

// A spin for lengths; its caption is its accessible name.
QDoubleSpinBox* lengthSpin(QWidget* parent, const QString& caption, const char* objectName, double value, double step,
                           double maximum);
// A spin for whole numbers.
QSpinBox* countSpin(QWidget* parent, const QString& caption, const char* objectName, int value, int minimum,
                    int maximum);
// A titled group holding captioned spins one under the other.
QGroupBox* spinGroup(QWidget* parent, const QString& title, const QList<QAbstractSpinBox*>& spins);

// The label's geometry spins of the custom sheet page and of the page setup, in their four
// groups: "Boyutlar", "Etiketler Arası", "Kenar Boşlukları" and "Etiket Şekli".
struct GeometrySpins {
    QDoubleSpinBox* genislik = nullptr;
    QDoubleSpinBox* yukseklik = nullptr;
    QDoubleSpinBox* yatay = nullptr;
    QDoubleSpinBox* dikey = nullptr;
    QDoubleSpinBox* sol = nullptr;
    QDoubleSpinBox* ust = nullptr;
    QSpinBox* satir = nullptr;
    QSpinBox* sutun = nullptr;
    QList<QGroupBox*> groups;

    // Label size, gaps, margins, rows and columns into the spins (the sheet size is not theirs).
    void load(const surface::SheetGrid& grid) const;
    // The spins' values over `grid`'s sheet size.
    surface::SheetGrid read(surface::SheetGrid grid) const;
    QList<QDoubleSpinBox*> lengths() const;
    QList<QAbstractSpinBox*> all() const;
};

// Label 80 x 40 (step 0.5), gaps 4 (step 0.1, at most 50), margins 15 (step 0.1, at most 100),
// 6 rows and 2 columns (1 to 50).
GeometrySpins makeGeometrySpins(QWidget* parent);

} // namespace kalvora::app
