/*
 * Lets the user edit one block's outline and fill in a two-panel dialog that works on an
 * ExtraStyle value. showStyle pushes a style into every control, chosen() reads the controls back,
 * and edit runs showStyle, exec, the caller's hook and applyExtraStyle in that order. Each fill
 * radio button's id is both an index into FillOptions and the index of its page in the stacked
 * widget. The gradient angle lives in m_angleValue as a double, apart from its integer slider. The
 * picture lives in m_texture, apart from its scaled preview.
 */
#include "designer/dialogs/ExtraPropertiesDialog.h"

#include "designer/dialogs/DialogButtons.h"
#include "designer/dialogs/PatternGrid.h"
#include "model/document/Block.h"
#include "surface/pickers/ColorButton.h"
#include "surface/pickers/StyleBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolBox>
#include <QVBoxLayout>

namespace kalvora::dialogs {

namespace {

// The fill radio buttons in their order, with the page each shows.
struct FillOption {
    const char* caption;
    FillStyleType style;
};
// The index of each entry is the radio id and the stacked page index, so this order must match the
// order in which buildFillPanel adds pages: solid, pattern, gradient, picture, empty.
constexpr FillOption FillOptions[] = {{"Düz Dolgu", FillStyleType::FillSolid},
                                      {"Desen Dolgu", FillStyleType::FillPattern},
                                      {"Gradyan Dolgu", FillStyleType::FillLinearGradient},
                                      {"Resim Dolgu", FillStyleType::FillTexture},
                                      {"Dolgu Yok", FillStyleType::FillNone}};

// "Normal", "Yatay", "Dikey", "Her İkisi": the tiling wrap modes in order.
constexpr const char* FlipCaptions[] = {"Normal", "Yatay", "Dikey", "Her İkisi"};

} // namespace

Tyeniozellikler::Tyeniozellikler(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ek Özellikler"));
    auto* layout = new QVBoxLayout(this);
    m_panels = new QToolBox(this); // one panel open at a time
    m_panels->addItem(buildLinePanel(), QStringLiteral("Çerçeve"));
    m_panels->addItem(buildFillPanel(), QStringLiteral("Dolgu"));
    layout->addWidget(m_panels);
    // The toolbox is sized from the fill panel's hint (index 1); for example, a 300x200 hint gives
    // a 330x290 minimum.
    const QSize fill = m_panels->widget(1)->sizeHint();
    m_panels->setMinimumSize(fill.width() + 30, fill.height() + 90); // room for the open panel and both titles
    layout->addWidget(app::tamamVazgecButtons(*this, app::ButtonKeys::Underlined));
}

QSlider* Tyeniozellikler::alphaSlider(const QString& name, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // The 0–255 range matches the 8-bit alpha that applyExtraStyle casts to std::uint8_t, so
    // slider values always fit that cast.
    slider->setRange(0, 255);
    slider->setAccessibleName(name);
    return slider;
}

// A colour button whose own click offers the colour dialog too.
ColorButton* Tyeniozellikler::colorButton(const QString& caption, QWidget* parent)
{
    auto* button = new ColorButton(caption, parent);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(button, &QToolButton::clicked, button, &ColorButton::chooseOther);
    return button;
}

namespace {

// The track bar with its value shown beside it.
QWidget* withValue(QSlider* slider)
{
    // The row is created in the slider's current parent and the slider is only then moved into the
    // row, so the slider must already have a parent when it is passed in.
    auto* row = new QWidget(slider->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* value = new QLabel(row);
    value->setMinimumWidth(30);
    // The label is the connection's context, so the connection ends when the label is destroyed.
    QObject::connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setText(QString::number(v)); });
    layout->addWidget(slider);
    layout->addWidget(value);
    slider->setParent(row);
    return row;
}

} // namespace

QWidget* Tyeniozellikler::buildLinePanel()
{
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    m_lineOn = new QCheckBox(QStringLiteral("Çizgi Var"), panel);
    form->addRow(m_lineOn);
    m_lineColor = colorButton(QStringLiteral("Çizgi Rengi"), panel);
    form->addRow(QStringLiteral("Renk"), m_lineColor);
    m_lineAlpha = alphaSlider(QStringLiteral("Çizgi Saydamlığı"), panel);
    form->addRow(QStringLiteral("Saydamlık"), withValue(m_lineAlpha));
    m_lineWidth = new QDoubleSpinBox(panel);
    m_lineWidth->setRange(0, 255);
    // Width runs 0–255 in quarter steps; for example, three up-steps from 1 give 1.75.
    m_lineWidth->setSingleStep(0.25);
    m_lineWidth->setAccessibleName(QStringLiteral("Genişlik"));
    form->addRow(QStringLiteral("Genişlik"), m_lineWidth);
    m_caps = new TbeStrokeCapBox(panel);
    m_caps->setAccessibleName(QStringLiteral("Uçlar"));
    form->addRow(QStringLiteral("Uçlar"), m_caps);
    m_dashes = new TbeStrokePatternBox(panel);
    m_dashes->setAccessibleName(QStringLiteral("Çizgi Tipi"));
    form->addRow(QStringLiteral("Çizgi Tipi"), m_dashes);
    return panel;
}

QWidget* Tyeniozellikler::buildFillPanel()
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    auto* radios = new QGridLayout;
    m_fillStyles = new QButtonGroup(panel);
    for (int id = 0; id < int(std::size(FillOptions)); ++id) {
        auto* radio = new QRadioButton(QString::fromUtf8(FillOptions[id].caption), panel);
        m_fillStyles->addButton(radio, id);
        // The radios sit three to a row, so id 4 ("Dolgu Yok") lands at row 1, column 1.
        radios->addWidget(radio, id / 3, id % 3);
    }
    layout->addLayout(radios);
    m_fillPages = new QStackedWidget(panel);
    m_fillPages->addWidget(buildSolidPage());
    m_fillPages->addWidget(buildPatternPage());
    m_fillPages->addWidget(buildGradientPage());
    m_fillPages->addWidget(buildPicturePage());
    m_fillPages->addWidget(new QWidget(panel)); // "Dolgu Yok"
    layout->addWidget(m_fillPages);
    // idClicked fires only on user clicks, not on setChecked, so showStyle calls showFillPage
    // itself after it checks a radio in code.
    connect(m_fillStyles, &QButtonGroup::idClicked, this, &Tyeniozellikler::showFillPage);
    return panel;
}

QWidget* Tyeniozellikler::buildSolidPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_solidColor = colorButton(QStringLiteral("Dolgu Rengi"), page);
    form->addRow(QStringLiteral("Renk"), m_solidColor);
    m_solidAlpha = alphaSlider(QStringLiteral("Dolgu Saydamlığı"), page);
    form->addRow(QStringLiteral("Saydamlık"), withValue(m_solidAlpha));
    return page;
}

QWidget* Tyeniozellikler::buildPatternPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_grid = new PatternGrid(page);
    form->addRow(m_grid);
    m_patternFore = colorButton(QStringLiteral("Desen Rengi"), page);
    form->addRow(QStringLiteral("Desen Rengi"), m_patternFore);
    m_patternBack = colorButton(QStringLiteral("Zemin Rengi"), page);
    form->addRow(QStringLiteral("Zemin Rengi"), m_patternBack);
    m_patternAlpha = alphaSlider(QStringLiteral("Desen Saydamlığı"), page);
    form->addRow(QStringLiteral("Saydamlık"), withValue(m_patternAlpha));
    // Both buttons are read on every change, so choosing either colour repaints the grid with the
    // current pair.
    const auto recolour = [this] { m_grid->setColors(m_patternFore->color(), m_patternBack->color()); };
    connect(m_patternFore, &ColorButton::colorChosen, this, recolour);
    connect(m_patternBack, &ColorButton::colorChosen, this, recolour);
    return page;
}

QWidget* Tyeniozellikler::buildGradientPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_gradientStart = colorButton(QStringLiteral("Başlangıç Rengi"), page);
    form->addRow(QStringLiteral("Başlangıç Rengi"), m_gradientStart);
    m_gradientAlpha = alphaSlider(QStringLiteral("Gradyan Saydamlığı"), page);
    form->addRow(QStringLiteral("Saydamlık"), withValue(m_gradientAlpha));
    m_gradientEnd = colorButton(QStringLiteral("Bitiş Rengi"), page);
    form->addRow(QStringLiteral("Bitiş Rengi"), m_gradientEnd);
    m_angle = new QSlider(Qt::Horizontal, page);
    m_angle->setRange(0, 360);
    m_angle->setAccessibleName(QStringLiteral("Açı"));
    m_angleText = new QLineEdit(page);
    m_angleText->setReadOnly(true);
    m_angleText->setAccessibleName(QStringLiteral("Açı Değeri"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_angle);
    row->addWidget(m_angleText);
    form->addRow(QStringLiteral("Açı"), row);
    // sliderMoved is not emitted by setValue, so the rounded position that showStyle sets does not
    // overwrite the exact angle. For example, 45.5 shows the slider at 46 and the text as 45.5,
    // and chosen() returns 45.5 until the slider is dragged.
    connect(m_angle, &QSlider::sliderMoved, this, [this](int v) {
        m_angleValue = v;
        m_angleText->setText(QString::number(v));
    });
    return page;
}

QWidget* Tyeniozellikler::buildPicturePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* file = new QPushButton(QStringLiteral("Dosya..."), page);
    connect(file, &QPushButton::clicked, this, &Tyeniozellikler::choosePictureFile);
    layout->addWidget(file);
    m_preview = new QLabel(page);
    m_preview->setFixedSize(160, 100);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_preview);
    m_tile = new QCheckBox(QStringLiteral("Dağit"), page);
    layout->addWidget(m_tile);
    auto* flips = new QHBoxLayout;
    m_flips = new QButtonGroup(page);
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(FlipCaptions[i]), page);
        // The radio id is later cast straight to WrapMode in chosen(), so the button order here is
        // the enum order.
        m_flips->addButton(radio, i);
        flips->addWidget(radio);
    }
    layout->addLayout(flips);
    return page;
}

void Tyeniozellikler::showFillPage(int id)
{
    // A negative id means the style has no radio, and the whole page stack is then hidden rather
    // than left showing an old page.
    m_fillPages->setVisible(id >= 0);
    if (id >= 0)
        m_fillPages->setCurrentIndex(id);
}

void Tyeniozellikler::showPicture()
{
    const QImage image = m_texture.image();
    // A null texture clears the preview; any other texture is scaled to fit the 160x100 box with
    // its aspect ratio kept, so a 400x400 picture shows as 100x100.
    m_preview->setPixmap(image.isNull() ? QPixmap()
                                        : QPixmap::fromImage(image.scaled(m_preview->size(), Qt::KeepAspectRatio)));
}

bool Tyeniozellikler::loadPicture(const QString& path)
{
    QFile file(path);
    // Both failure paths return before m_texture is assigned, so the previous picture and its
    // preview stay.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const Picture picture = Picture::fromFileImage(file.readAll());
    if (picture.image().isNull())
        return false;
    m_texture = picture;
    showPicture();
    return true;
}

void Tyeniozellikler::choosePictureFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Dosya..."), QString(),
                                                      QStringLiteral("Resimler (*.bmp *.jpg *.jpeg *.png *.gif)"));
    // A cancelled file dialog gives an empty path and leaves the picture as it was.
    if (!path.isEmpty())
        loadPicture(path);
}

void Tyeniozellikler::showStyle(const ExtraStyle& s)
{
    m_lineOn->setChecked(s.lineOn);
    m_lineColor->setColor(s.lineColor);
    m_lineAlpha->setValue(s.lineAlpha);
    m_lineWidth->setValue(s.lineWidth);
    m_caps->setValue(s.cap);
    m_dashes->setValue(s.linePattern);
    // checked stays -1 when no entry matches, for example for a path gradient, which extraStyleOf
    // leaves as an empty optional; no radio is then set and the pages are hidden.
    int checked = -1;
    for (int id = 0; id < int(std::size(FillOptions)); ++id) {
        if (s.fillStyle == FillOptions[id].style)
            checked = id;
    }
    if (checked >= 0)
        m_fillStyles->button(checked)->setChecked(true);
    showFillPage(checked);
    m_solidColor->setColor(s.solidColor);
    m_solidAlpha->setValue(s.solidAlpha);
    m_patternBack->setColor(s.patternBack);
    m_patternFore->setColor(s.patternFore);
    m_patternAlpha->setValue(s.patternAlpha);
    m_grid->setPattern(s.pattern);
    // The grid gets the block's colours here, since the recolour connection only runs on a colour
    // button choice.
    m_grid->setColors(s.patternFore, s.patternBack);
    m_gradientStart->setColor(s.gradientStart);
    m_gradientEnd->setColor(s.gradientEnd);
    m_gradientAlpha->setValue(s.gradientAlpha);
    m_angleValue = s.gradientAngle;
    m_angle->setValue(int(std::lround(s.gradientAngle)));
    m_angleText->setText(QString::number(s.gradientAngle));
    m_texture = s.texture;
    showPicture();
    // Clamp has no radio of its own: it shows as tiling off with "Normal" (id 0) checked, and any
    // other mode checks the radio whose id equals its enum value.
    const bool clamp = s.wrap == WrapMode::WrapModeClamp;
    m_tile->setChecked(!clamp);
    m_flips->button(clamp ? 0 : int(s.wrap))->setChecked(true);
}

ExtraStyle Tyeniozellikler::chosen() const
{
    ExtraStyle s;
    s.lineOn = m_lineOn->isChecked();
    s.lineColor = m_lineColor->color();
    s.lineAlpha = m_lineAlpha->value();
    s.lineWidth = m_lineWidth->value();
    s.cap = m_caps->value();
    s.linePattern = m_dashes->value();
    // checkedId is -1 when no radio is checked; fillStyle then stays empty, and applyExtraStyle
    // leaves the block's fill style as it was.
    const int checked = m_fillStyles->checkedId();
    if (checked >= 0)
        s.fillStyle = FillOptions[checked].style;
    s.solidColor = m_solidColor->color();
    s.solidAlpha = m_solidAlpha->value();
    s.patternBack = m_patternBack->color();
    s.patternFore = m_patternFore->color();
    s.patternAlpha = m_patternAlpha->value();
    s.pattern = m_grid->pattern();
    s.gradientStart = m_gradientStart->color();
    s.gradientEnd = m_gradientEnd->color();
    s.gradientAlpha = m_gradientAlpha->value();
    s.gradientAngle = m_angleValue;
    s.texture = m_texture;
    // With tiling off the result is always Clamp; with tiling on and no flip radio checked,
    // std::max turns -1 into id 0.
    s.wrap = m_tile->isChecked() ? WrapMode(std::max(m_flips->checkedId(), 0)) : WrapMode::WrapModeClamp;
    return s;
}

bool Tyeniozellikler::edit(Block& block, const std::function<void()>& beforeWrite)
{
    // The controls are filled before exec, so the dialog opens on the block's values. beforeWrite
    // runs only after acceptance and before the block changes, so a cancelled dialog calls
    // nothing.
    showStyle(extraStyleOf(block));
    if (exec() != QDialog::Accepted)
        return false;
    if (beforeWrite)
        beforeWrite();
    applyExtraStyle(chosen(), block);
    return true;
}

} // namespace kalvora::dialogs
