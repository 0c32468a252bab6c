/*
 * Measures and paints a one-dimensional barcode component with a QPainter. The symbol is drawn
 * from the component's element string as alternating bars and spaces, with an optional
 * human-readable line under it. When the data is invalid, the error message text takes the
 * symbol's place. Both entry points take the same unitsPerInch, and ComponentFont uses it to turn
 * the component's point size into painter units.
 */
#include "model/barcode/draw/Zelvok1DPainter.h"

#include "model/barcode/draw/LinearTextFont.h"
#include "encoders/linear/LinearMessages.h"

namespace kalvora::draw {

namespace {

LinearTextFont ComponentFont(const encoders::TZelvok1D& component, double unitsPerInch)
{
    const encoders::TZelvokFont& font = component.TextFont;
    // Points are 1/72 inch, so 10 pt at 25.4 units per inch (millimetres) gives 10 × 25.4 / 72 ≈
    // 3.53.
    return LinearTextFont(font.Name, font.Style, font.Size * unitsPerInch / 72.0);
}

QString ErrorText()
{
    // Passes the size explicitly, so the message text need not end in a NUL.
    return QString::fromUtf8(encoders::messages::WrongDataFormat.data(),
                             static_cast<qsizetype>(encoders::messages::WrongDataFormat.size()));
}

void FillText(QPainter& painter, const QPainterPath& text, const QColor& color)
{
    // Save and restore keep the antialiasing hint set for the text from carrying over to later
    // drawing on the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(text, color);
    painter.restore();
}

} // namespace

ZelvokSize MeasureBarcode(QPainter& painter, const encoders::TZelvok1D& component, double unitsPerInch)
{
    if (!component.IsValid()) {
        const LinearTextFont font = ComponentFont(component, unitsPerInch);
        return {component.BarHeight - font.LineHeight(), font.Width(ErrorText())};
    }
    return {component.BarHeight, component.SymbolWidth()};
}

void PaintBarcode(QPainter& painter, const encoders::TZelvok1D& component, double x, double y, double width,
                  double height, double unitsPerInch)
{
    const QColor color = QColor::fromRgba(component.BarColor);
    const LinearTextFont font = ComponentFont(component, unitsPerInch);
    if (!component.IsValid()) {
        QPainterPath text;
        // The offsets come from width and height only, so the text is centred relative to the
        // box's own origin.
        font.AddAt(text, ErrorText(), (width - font.Width(ErrorText())) / 2, (height - font.LineHeight()) / 2);
        FillText(painter, text, color);
        return;
    }
    const std::string elements = component.Elements();
    double running = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Each element character is a digit giving a width in narrow-bar multiples. For example,
        // '3' with NarrowBarWidth 0.33 gives 0.99.
        const double w = component.NarrowBarWidth * (elements[i] - '0');
        // Even indexes are bars and odd ones are spaces, so the pattern starts with a bar. Spaces
        // only advance running.
        if (i % 2 == 0)
            painter.fillRect(QRectF(x + running, y, w, component.BarHeight), color);
        running += w;
    }
    if (component.ShowText && !component.Data.empty()) {
        const QString data = QString::fromStdString(component.Data);
        QPainterPath text;
        // After the loop, running is the full symbol width, and the text is centred on it with its
        // top at BarHeight.
        font.AddAt(text, data, x + (running - font.Width(data)) / 2, component.BarHeight);
        FillText(painter, text, color);
    }
}

} // namespace kalvora::draw
