/*
 * Edits a symbol block with four controls: a font list, a grid of the single-byte codes 32 to 255
 * drawn in the chosen font, a large preview of the chosen character, and an angle-less position
 * group with "Orantılı". Changing the font repaints the grid and the preview, and changing the
 * current cell updates the preview. The font, character and "Orantılı" are read from and written
 * to the block's caption, while the position applies to the block itself.
 */
#include "designer/properties/SymbolProperties.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/PropertyTexts.h"
#include "model/document/TextBlock.h"
#include "model/document/Windows1254.h"
#include "model/text/SymbolFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalvora::properties {

namespace {

constexpr int FirstCode = 32;
constexpr int LastCode = 255;
// With 224 codes in 3 columns, the grid has (224 + 2) / 3 = 75 rows, and the last row holds 2
// characters.
constexpr int Columns = 3;

// The character of a code as the design's single-byte texts read it.
QString characterOf(int code)
{
    // char(code) turns codes above 127 into negative values, but the byte pattern stays the same,
    // so the conversion sees the intended byte.
    return windows1254ToUnicode(QByteArray(1, char(code)));
}

QFont symbolFont(const QString& family, int pixels)
{
    QFont font;
    font.setFamilies(fontFamiliesFor(family));
    font.setPixelSize(pixels);
    return font;
}

QTableWidget* characterGrid(QWidget* parent)
{
    const int count = LastCode - FirstCode + 1;
    auto* grid = new QTableWidget((count + Columns - 1) / Columns, Columns, parent);
    grid->setAccessibleName(QStringLiteral("Karakterler"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int code = FirstCode; code <= LastCode; ++code) {
        auto* item = new QTableWidgetItem(characterOf(code));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(QString::number(code));
        // Code c goes to row (c - 32) / 3 and column (c - 32) % 3; for example, 65 goes to row 11,
        // column 0.
        grid->setItem((code - FirstCode) / Columns, (code - FirstCode) % Columns, item);
    }
    grid->setMinimumSize(220, 260);
    return grid;
}

} // namespace

SymbolProperties::SymbolProperties(QWidget* parent)
    : PropertyDialog(QStringLiteral("Tsemboloz"), texts::Ozellikleri, parent)
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    m_fonts = new QComboBox(page);
    m_fonts->setAccessibleName(QStringLiteral("Yazı Tipi"));
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_fonts->addItems(families);
    layout->addWidget(m_fonts, 0, 0, 1, 2);
    m_grid = characterGrid(page);
    layout->addWidget(m_grid, 1, 0, 2, 1);
    m_chosen = new QLabel(page);
    m_chosen->setAccessibleName(QStringLiteral("Seçilen Karakter"));
    m_chosen->setFixedSize(96, 96);
    m_chosen->setAlignment(Qt::AlignCenter);
    m_chosen->setFrameShape(QFrame::Box);
    layout->addWidget(m_chosen, 1, 1, Qt::AlignTop | Qt::AlignHCenter);
    auto* place = new QGroupBox(QStringLiteral("Yer"), page);
    auto* placeLayout = new QVBoxLayout(place);
    m_position = new PositionGroup(place, PositionFormat{1, 0.5, 0, 500, false});
    placeLayout->addWidget(m_position);
    m_proportional = new QCheckBox(QStringLiteral("Orantılı"), place);
    placeLayout->addWidget(m_proportional);
    layout->addWidget(place, 2, 1);
    tabs()->addTab(page, QStringLiteral("Sembol"));
    // The signal is connected after the list is filled, so construction does not call showFont;
    // showBlock calls it explicitly.
    connect(m_fonts, &QComboBox::currentTextChanged, this, &SymbolProperties::showFont);
    connect(m_grid, &QTableWidget::currentCellChanged, this, &SymbolProperties::showChosen);
}

void SymbolProperties::showFont(const QString& family)
{
    m_grid->setFont(symbolFont(family, 18));
    m_chosen->setFont(symbolFont(family, 64));
}

void SymbolProperties::showChosen()
{
    m_chosen->setText(chosen());
}

QString SymbolProperties::chosen() const
{
    const QTableWidgetItem* item = m_grid->currentItem();
    // This is empty when no cell is current.
    return item ? item->text() : QString();
}

void SymbolProperties::showBlock(Block& block, const PaperOptions*)
{
    const TextBlock* text = block.caption();
    if (!text)
        return;
    if (m_fonts->findText(text->FontFamily) < 0)
        m_fonts->insertItem(0, text->FontFamily); // the symbol font's own name is no installed family
    m_fonts->setCurrentText(text->FontFamily);
    // showFont is called directly because setCurrentText emits no change signal when the family is
    // already current.
    showFont(text->FontFamily);
    const QList<QTableWidgetItem*> found = m_grid->findItems(text->EkranVeriText, Qt::MatchExactly);
    // An empty text, or one that matches no cell exactly, leaves the previously current cell in
    // place.
    if (!found.isEmpty() && !text->EkranVeriText.isEmpty())
        m_grid->setCurrentItem(found.first());
    showChosen();
    m_position->showBlock(block);
    m_proportional->setChecked(text->Orantili);
}

// Font, character, position, then "Orantılı".
void SymbolProperties::apply(Block& block)
{
    TextBlock* text = block.caption();
    // Without a caption nothing is written, not even the position.
    if (!text)
        return;
    text->FontFamily = m_fonts->currentText();
    // With no cell chosen, the stored character stays as it was.
    if (!chosen().isEmpty())
        text->EkranVeriText = chosen();
    m_position->apply(block);
    text->Orantili = m_proportional->isChecked();
}

} // namespace kalvora::properties
