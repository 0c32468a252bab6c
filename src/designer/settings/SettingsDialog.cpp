/*
 * Builds the "Genel Ayarlar" dialog: the constructor keeps a copy of the settings and calls one
 * builder per tab, each creating its controls preset from that copy and storing them in the member
 * pointers. settings() later reads every such control back over the copy, so it relies on all four
 * builders having run, which the constructor ensures. Each pair of exclusive keys (unit, quality,
 * grid type, grip) is shown by one radio pair preset from only one of its keys, and settings()
 * returns the two keys as opposites.
 */
#include "designer/settings/SettingsDialog.h"

#include "designer/settings/ColorButton.h"
#include "designer/dialogs/DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

QCheckBox* checkBox(const QString& caption, bool on, const QString& accessible = {})
{
    auto* box = new QCheckBox(caption);
    box->setChecked(on);
    // An explicit accessible name tells apart the several checkboxes whose caption is only
    // "Göster".
    box->setAccessibleName(accessible.isEmpty() ? caption : accessible);
    return box;
}

// A titled pair of radio buttons, the first chosen when `first` is true.
QGroupBox* choice(const QString& title, QRadioButton*& a, const QString& aText, QRadioButton*& b, const QString& bText,
                  bool first)
{
    auto* group = new QGroupBox(title);
    group->setAccessibleName(title);
    auto* layout = new QVBoxLayout(group);
    a = new QRadioButton(aText);
    b = new QRadioButton(bText);
    // Both buttons share the group box as parent, so Qt's auto-exclusive radio buttons let only
    // one be checked.
    for (QRadioButton* button : {a, b}) {
        button->setAccessibleName(button->text());
        layout->addWidget(button);
    }
    (first ? a : b)->setChecked(true);
    return group;
}

QDoubleSpinBox* lengthBox(const QString& caption, double value)
{
    auto* box = new QDoubleSpinBox;
    box->setAccessibleName(caption);
    box->setDecimals(2);
    // setValue clamps to this range and rounds to two decimals: a read value of 0.001 shows, and
    // is returned, as 0.01.
    box->setRange(0.01, 1000);
    box->setValue(value);
    return box;
}

} // namespace

TAYARLAR::TAYARLAR(const DesignerSettings& settings, QWidget* parent) : QDialog(parent), m_initial(settings)
{
    setObjectName(QStringLiteral("AYARLAR"));
    setWindowTitle(QStringLiteral("Genel Ayarlar"));
    setMinimumWidth(380);
    m_pages = new QTabWidget(this);
    m_pages->addTab(generalPage(), QStringLiteral("Genel"));
    m_pages->addTab(gridPage(), QStringLiteral("Izgara"));
    m_pages->addTab(gripPage(), QStringLiteral("Tutamaç"));
    m_pages->addTab(rulerPage(), QStringLiteral("Cetvel"));
    QDialogButtonBox* buttons = tamamVazgecButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

QWidget* TAYARLAR::generalPage()
{
    const DesignerSettings& s = m_initial;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Millimetre is chosen when Birim/milimetre is true; Birim/inc plays no part in the preset.
    layout->addWidget(choice(QStringLiteral("Birim"), m_millimetre, QStringLiteral("milimetre"), m_inch,
                             QStringLiteral("Inch"), s.millimetre));
    // Likewise only Kalite/Smoth decides; Kalite/Draft is not consulted.
    layout->addWidget(choice(QStringLiteral("Kalite"), m_smooth, QStringLiteral("Yumuşak"), m_draft,
                             QStringLiteral("Çizgisel"), s.smooth));
    auto* palette = new QGroupBox(QStringLiteral("Nesneler"));
    m_palette = checkBox(QStringLiteral("Göster"), s.paletteVisible, QStringLiteral("Nesneler Göster"));
    (new QVBoxLayout(palette))->addWidget(m_palette);
    layout->addWidget(palette);
    m_startScreen = checkBox(QStringLiteral("Başlangıc ekranını göster"), s.startScreen);
    layout->addWidget(m_startScreen);
    layout->addStretch();
    return page;
}

QWidget* TAYARLAR::gridPage()
{
    const DesignerSettings& s = m_initial;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_gridSize = lengthBox(QStringLiteral("Izgara Aralığı"), s.gridSize);
    m_gridStep = lengthBox(QStringLiteral("Grid Step"), s.gridStep);
    m_gridColor = new ColorButton(QStringLiteral("Izgara Rengi"), s.gridColor);
    form->addRow(QStringLiteral("Izgara Aralığı"), m_gridSize);
    form->addRow(QStringLiteral("Grid Step"), m_gridStep);
    form->addRow(QStringLiteral("Izgara Rengi"), m_gridColor);
    m_gridVisible = checkBox(QStringLiteral("Göster"), s.gridVisible, QStringLiteral("Izgara Göster"));
    m_snap = checkBox(QStringLiteral("Tuttur"), s.snap);
    form->addRow(m_gridVisible);
    form->addRow(m_snap);
    // Çizgi is chosen when Grid/Line is true; Grid/Dot only follows from it.
    form->addRow(choice(QStringLiteral("Izgara Tipi"), m_gridLine, QStringLiteral("Çizgi"), m_gridDot,
                        QStringLiteral("Nokta"), s.gridLine));
    return page;
}

QWidget* TAYARLAR::gripPage()
{
    const DesignerSettings& s = m_initial;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow(choice(QStringLiteral("Tutamaç"), m_squareGrips, QStringLiteral("Kare"), m_arrowGrips,
                        QStringLiteral("Ok"), !s.arrowGrips));
    m_gripSize = new QSpinBox;
    m_gripSize->setAccessibleName(QStringLiteral("Genişlik"));
    // A value from the file outside 1 to 50 is clamped when shown, e.g. 80 becomes 50, and that is
    // what settings() returns.
    m_gripSize->setRange(1, 50);
    m_gripSize->setValue(s.gripSize);
    form->addRow(QStringLiteral("Genişlik"), m_gripSize);
    return page;
}

QWidget* TAYARLAR::rulerPage()
{
    const DesignerSettings& s = m_initial;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_rulerText = new ColorButton(QStringLiteral("Cetvel Yazı Rengi"), s.rulerText);
    m_rulerBack = new ColorButton(QStringLiteral("Cetvel Zemin Rengi"), s.rulerBack);
    form->addRow(QStringLiteral("Cetvel Yazı Rengi"), m_rulerText);
    form->addRow(QStringLiteral("Cetvel Zemin Rengi"), m_rulerBack);
    m_rulerVisible = checkBox(QStringLiteral("Göster"), s.rulerVisible, QStringLiteral("Cetvel Göster"));
    form->addRow(m_rulerVisible);
    return page;
}

DesignerSettings TAYARLAR::settings() const
{
    DesignerSettings s = m_initial;
    s.millimetre = m_millimetre->isChecked();
    s.inch = m_inch->isChecked();
    s.smooth = m_smooth->isChecked();
    s.draft = m_draft->isChecked();
    s.paletteVisible = m_palette->isChecked();
    s.startScreen = m_startScreen->isChecked();
    // Both spin boxes hold at least 0.01, so these stay positive, as readDesignerSettings also
    // requires.
    s.gridSize = m_gridSize->value();
    s.gridStep = m_gridStep->value();
    s.gridColor = m_gridColor->color();
    s.gridVisible = m_gridVisible->isChecked();
    s.snap = m_snap->isChecked();
    s.gridLine = m_gridLine->isChecked();
    s.gridDot = m_gridDot->isChecked();
    s.squareGrips = m_squareGrips->isChecked();
    // From one radio pair, so exactly one of squareGrips and arrowGrips is true.
    s.arrowGrips = m_arrowGrips->isChecked();
    s.gripSize = m_gripSize->value();
    s.rulerText = m_rulerText->color();
    s.rulerBack = m_rulerBack->color();
    s.rulerVisible = m_rulerVisible->isChecked();
    return s;
}

} // namespace kalvora::app
