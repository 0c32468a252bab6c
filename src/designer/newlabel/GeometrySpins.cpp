/*
 * Turns a document's paper options into the sheet grid and builds the spins that edit that grid.
 * The helpers create single spins and titled form groups; makeGeometrySpins combines them into
 * eight label spins in four groups. load and read move values between those spins and a SheetGrid.
 * The sheet size lies outside these spins: load ignores it, and read keeps whatever the grid
 * passed in holds.
 */
#include "designer/newlabel/GeometrySpins.h"

#include "model/document/BlockDocument.h"
#include "model/document/PaperOptions.h"
#include "model/document/UnitType.h"
#include "surface/sheet/SheetPicture.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace kalvora::app {

namespace {

// The largest label or sheet length a spin takes, in the document unit.
constexpr double MaxLength = 5000;

} // namespace

surface::SheetGrid sheetGridOf(const PaperOptions& paper)
{
    // These values must follow SheetGrid's field order: label width and height, horizontal and
    // vertical gap, left and top margin, rows, columns, then full sheet width and height.
    return {
        paper.Width,     paper.Height,      paper.EtiketYatayAralik, paper.EtiketDikeyAralik, paper.SolBosluk,
        paper.UstBosluk, paper.EtiketSatir, paper.EtiketSutun,       paper.TamSayfaGenislik,  paper.TamSayfaYukseklik};
}

surface::SheetGrid sheetGridInMillimetres(const BlockDocument& design)
{
    surface::SheetGrid grid = sheetGridOf(design.Paper());
    // Only the eight lengths are converted; rows and columns are counts and pass through
    // unchanged.
    for (double* length : {&grid.EtiketGenislik, &grid.EtiketYukseklik, &grid.YarayAralik, &grid.DikeyAralik,
                           &grid.SolBosluk, &grid.UstBosluk, &grid.SayfaGenislik, &grid.SayfaYukseklik})
        *length = ConvertLength(design.unitType(), UnitType::Millimeter, *length);
    return grid;
}

void showGrid(surface::TSayfaOzellikleri& p, const surface::SheetGrid& grid)
{
    p.setEtiketGenislik(grid.EtiketGenislik);
    p.setEtiketYukseklik(grid.EtiketYukseklik);
    p.setYarayAralik(grid.YarayAralik);
    p.setDikeyAralik(grid.DikeyAralik);
    p.setSolBosluk(grid.SolBosluk);
    p.setUstBosluk(grid.UstBosluk);
    p.setSatir(grid.Satir);
    p.setSutun(grid.Sutun);
    p.setSayfaGenislik(grid.SayfaGenislik);
    p.setSayfaYukseklik(grid.SayfaYukseklik);
}

QDoubleSpinBox* lengthSpin(QWidget* parent, const QString& caption, const char* objectName, double value, double step,
                           double maximum)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QLatin1String(objectName));
    // The caption is trimmed, so a caption padded for alignment, such as "Genişlik ", still gives
    // a clean accessible name and, through spinGroup, a clean label.
    spin->setAccessibleName(caption.trimmed());
    spin->setDecimals(LengthDecimals);
    // The minimum is always 0; only the maximum differs from spin to spin.
    spin->setRange(0, maximum);
    spin->setSingleStep(step);
    // The value is set after the range; set before it, a default such as 210 would be clamped to
    // QDoubleSpinBox's initial maximum of 99.99.
    spin->setValue(value);
    return spin;
}

QSpinBox* countSpin(QWidget* parent, const QString& caption, const char* objectName, int value, int minimum,
                    int maximum)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(objectName));
    spin->setAccessibleName(caption.trimmed());
    spin->setRange(minimum, maximum);
    // As with lengths, the value comes after the range, so defaults above 99 are not clamped to
    // QSpinBox's initial range.
    spin->setValue(value);
    return spin;
}

QGroupBox* spinGroup(QWidget* parent, const QString& title, const QList<QAbstractSpinBox*>& spins)
{
    auto* group = new QGroupBox(title, parent);
    auto* form = new QFormLayout(group);
    for (QAbstractSpinBox* spin : spins) {
        // Each spin is reparented into the group, whatever parent it was created with; the label's
        // text is the accessible name that lengthSpin or countSpin set.
        spin->setParent(group);
        auto* label = new QLabel(spin->accessibleName(), group);
        label->setBuddy(spin);
        form->addRow(label, spin);
    }
    return group;
}

// Each setValue emits valueChanged when the value differs, so any connected picture follows.
void GeometrySpins::load(const surface::SheetGrid& grid) const
{
    genislik->setValue(grid.EtiketGenislik);
    yukseklik->setValue(grid.EtiketYukseklik);
    yatay->setValue(grid.YarayAralik);
    dikey->setValue(grid.DikeyAralik);
    sol->setValue(grid.SolBosluk);
    ust->setValue(grid.UstBosluk);
    satir->setValue(grid.Satir);
    sutun->setValue(grid.Sutun);
}

// `grid` is taken by value: the caller's sheet size passes through, and every other field is
// overwritten.
surface::SheetGrid GeometrySpins::read(surface::SheetGrid grid) const
{
    grid.EtiketGenislik = genislik->value();
    grid.EtiketYukseklik = yukseklik->value();
    grid.YarayAralik = yatay->value();
    grid.DikeyAralik = dikey->value();
    grid.SolBosluk = sol->value();
    grid.UstBosluk = ust->value();
    grid.Satir = satir->value();
    grid.Sutun = sutun->value();
    return grid;
}

// The six length spins come in the same order that all() uses before it adds rows and columns.
QList<QDoubleSpinBox*> GeometrySpins::lengths() const
{
    return {genislik, yukseklik, yatay, dikey, sol, ust};
}

QList<QAbstractSpinBox*> GeometrySpins::all() const
{
    return {genislik, yukseklik, yatay, dikey, sol, ust, satir, sutun};
}

GeometrySpins makeGeometrySpins(QWidget* parent)
{
    GeometrySpins s;
    // Each spin starts with its default and is parented to `parent`; spinGroup then moves it into
    // its group.
    s.genislik = lengthSpin(parent, QStringLiteral("Genişlik"), "etiketGenislik", 80, 0.5, MaxLength);
    s.yukseklik = lengthSpin(parent, QStringLiteral("Yükseklik"), "etiketYukseklik", 40, 0.5, MaxLength);
    s.yatay = lengthSpin(parent, QStringLiteral("Yatay"), "yatayAralik", 4, 0.1, 50);
    s.dikey = lengthSpin(parent, QStringLiteral("Dikey"), "dikeyAralik", 4, 0.1, 50);
    s.sol = lengthSpin(parent, QStringLiteral("Sol"), "solBosluk", 15, 0.1, 100);
    s.ust = lengthSpin(parent, QStringLiteral("Üst"), "ustBosluk", 15, 0.1, 100);
    s.satir = countSpin(parent, QStringLiteral("Satır"), "satir", 6, 1, 50);
    s.sutun = countSpin(parent, QStringLiteral("Sütün"), "sutun", 2, 1, 50);
    // CustomSheetPage places the groups by index, so this order decides where each group appears.
    s.groups = {spinGroup(parent, QStringLiteral("Boyutlar"), {s.genislik, s.yukseklik}),
                spinGroup(parent, QStringLiteral("Etiketler Arası"), {s.yatay, s.dikey}),
                spinGroup(parent, QStringLiteral("Kenar Boşlukları"), {s.sol, s.ust}),
                spinGroup(parent, QStringLiteral("Etiket Şekli"), {s.satir, s.sutun})};
    return s;
}

} // namespace kalvora::app
