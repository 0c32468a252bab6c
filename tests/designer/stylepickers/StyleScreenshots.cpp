// Writes a PNG of each style picker's opened list and of the "Çerçeve" and "Dolgu" panels of
// "Ek Özellikler" into the folder given as the only argument.

#include "designer/dialogs/ExtraPropertiesDialog.h"
#include "surface/pickers/StyleBoxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <QToolBox>

#include <iostream>
#include <memory>

using namespace kalvora;

namespace {

// Saves a grab of the widget as a PNG at folder/name and prints the path on its own line, so a
// caller can collect the files written.
void save(QWidget& widget, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    widget.grab().save(path);
    std::cout << path.toStdString() << '\n';
}

// The picker with its list dropped down and its third entry under the mouse.
void shootPicker(TbeCustomBox& box, const QDir& folder, const QString& name)
{
    // A fixed width of 180 keeps every picker's picture the same width.
    box.resize(180, box.sizeHint().height());
    box.show();
    box.setCurrentIndex(2);
    box.showPopup();
    // The 200 ms wait lets the popup open and paint before it is grabbed.
    QTest::qWait(200);
    // The dropped-down list is its own window, so that window is grabbed rather than the box.
    save(*box.view()->window(), folder, name);
    // The popup is closed and the box hidden, so the next picker opens alone.
    box.hidePopup();
    box.hide();
}

// A pattern fill with a dash-dot, arrow-capped, part-transparent line, so both panels show
// controls set away from their defaults.
dialogs::ExtraStyle sampleStyle()
{
    dialogs::ExtraStyle s;
    s.lineColor = QColor(0x1F, 0x4E, 0x79);
    s.lineAlpha = 178;
    s.lineWidth = 0.5;
    s.cap = LineCapType::CapEndArrow;
    s.linePattern = LinePatternType::LinePaternDashDot;
    s.fillStyle = FillStyleType::FillPattern;
    s.solidColor = s.patternBack = s.gradientStart = QColor(Qt::white);
    s.patternFore = QColor(0xC0, 0, 0);
    s.pattern = 9;
    s.gradientEnd = Qt::black;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // With no argument, the pictures go to the current directory.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const std::pair<std::unique_ptr<TbeCustomBox>, const char*> pickers[] = {
        {std::make_unique<TbeStrokeWidthBox>(), "secici-cizgi-kalinligi.png"},
        {std::make_unique<TbeStrokeCapBox>(), "secici-cizgi-uclari.png"},
        {std::make_unique<TbeStrokePatternBox>(), "secici-cizgi-deseni.png"},
        {std::make_unique<TbeStrokeAlphaBox>(), "secici-cizgi-saydamligi.png"},
        {std::make_unique<TbeFillAlphaBox>(), "secici-dolgu-saydamligi.png"},
        {std::make_unique<TbeFillStyleBox>(), "secici-dolgu-stili.png"}};
    // Pickers are shot in array order, and each file name is read as Latin-1.
    for (const auto& [box, name] : pickers)
        shootPicker(*box, folder, QString::fromLatin1(name));

    dialogs::Tyeniozellikler dialog;
    dialog.showStyle(sampleStyle());
    dialog.show();
    // Panel 0 is saved as the "Çerçeve" picture and panel 1 as "Dolgu". Each switch gets the same
    // 200 ms wait before the grab.
    dialog.panels()->setCurrentIndex(0);
    QTest::qWait(200);
    save(dialog, folder, QStringLiteral("ek-ozellikler-cerceve.png"));
    dialog.panels()->setCurrentIndex(1);
    QTest::qWait(200);
    save(dialog, folder, QStringLiteral("ek-ozellikler-dolgu.png"));
    // No event loop is entered; qWait processes events only as long as each picture needs.
    return 0;
}
