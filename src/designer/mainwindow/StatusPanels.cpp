/*
 * Formats the three status bar panel texts from the paper options and the focused block. Lengths
 * get two decimals in the current locale plus a unit suffix.
 */
#include "designer/mainwindow/StatusPanels.h"

#include "designer/mainwindow/ShellTexts.h"
#include "model/document/Block.h"
#include "model/document/PaperOptions.h"

#include <QLocale>

namespace kalvora::app {

namespace {

QString unitSuffix(UnitType unit)
{
    switch (unit) {
    case UnitType::Inch: return QStringLiteral(" inch");
    case UnitType::Pt: return QStringLiteral(" pt");
    case UnitType::Pixel: return QStringLiteral(" px");
    case UnitType::Millimeter: return QStringLiteral(" mm");
    case UnitType::Centimeter: return QStringLiteral(" cm");
    }
    // A value outside the listed units falls back to the millimetre suffix.
    return QStringLiteral(" mm");
}

// "#,###,##0.00" with the unit; an exact 0 reads "0".
QString length(double value, UnitType unit)
{
    // Only an exact 0 skips the two decimals; for example, 1234.5 reads "1,234.50" in an English
    // locale and 0.001 reads "0.00".
    const QString number = value == 0 ? QStringLiteral("0") : QLocale().toString(value, 'f', 2);
    return number + unitSuffix(unit);
}

} // namespace

QString printerPanelText(const PaperOptions& paper)
{
    return texts::PrinterPanel.arg(paper.YaziciAdi()).arg(paper.DpiX()).arg(paper.DpiY());
}

QString blockGeometryPanelText(const Block* focused, UnitType unit)
{
    if (!focused)
        return {};
    return QStringLiteral("X: ") + length(focused->Left(), unit) + QStringLiteral(" Y: ") + length(focused->Top(), unit)
           + QStringLiteral(" Genişlik: ") + length(focused->Width(), unit) + QStringLiteral(" Yükseklik: ")
           + length(focused->Height(), unit) + QStringLiteral(" Açı: ")
           + QLocale().toString(focused->Angle(), 'g', QLocale::FloatingPointShortest) + QStringLiteral("°");
}

QString blockNamePanelText(const Block* focused)
{
    return focused ? focused->BlockName() : QString();
}

} // namespace kalvora::app
