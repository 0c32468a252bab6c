/*
 * Runs the picture dialog: a "Resim" page with the checks, the source radios, a read-only file box
 * with Gözat, a preview and a field list, plus a "Pozisyon " page. showBlock keeps the block,
 * fills the field list from the data source, and shows the database radio and the field row only
 * when byte fields exist. chooseField writes the field name into the block as soon as it is
 * chosen, not on apply. apply writes the checks and radios, and it reloads the picture only when
 * the file name changed.
 */
#include "designer/properties/PictureProperties.h"

#include "designer/properties/PositionGroup.h"
#include "designer/properties/PropertyTexts.h"
#include "model/shapes/Image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalvora::properties {

namespace {

// The file box's text while no file was chosen.
const QString NoFile = QStringLiteral("isimsiz");

// A missing or unreadable file gives a null image, which showPreview shows as an empty preview.
QImage imageOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Picture::fromFileImage(file.readAll()).image() : QImage();
}

} // namespace

PictureProperties::PictureProperties(QWidget* parent)
    : PropertyDialog(QStringLiteral("Tresimozellik_form"), texts::Ozellikleri, parent)
{
    tabs()->addTab(buildPicturePage(), QStringLiteral("Resim"));
    m_position = new PositionGroup(this);
    tabs()->addTab(m_position, QStringLiteral("Pozisyon "));
}

QWidget* PictureProperties::buildPicturePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* checks = new QHBoxLayout;
    m_proportional = new QCheckBox(QStringLiteral("Orantılı"), page);
    m_mirrorX = new QCheckBox(QStringLiteral("Yatay Ayna"), page);
    m_mirrorY = new QCheckBox(QStringLiteral("Dikey Ayna"), page);
    for (QCheckBox* box : {m_proportional, m_mirrorX, m_mirrorY})
        checks->addWidget(box);
    layout->addLayout(checks);
    auto* radios = new QHBoxLayout;
    m_file = new QRadioButton(QStringLiteral("Dosya"), page);
    m_database = new QRadioButton(QStringLiteral("Database"), page);
    m_embedded = new QRadioButton(QStringLiteral("Gömülü"), page);
    for (QRadioButton* radio : {m_file, m_database, m_embedded})
        radios->addWidget(radio);
    layout->addLayout(radios);
    auto* fileRow = new QHBoxLayout;
    m_fileName = new QLineEdit(page);
    m_fileName->setAccessibleName(QStringLiteral("Dosya Adı"));
    // Read-only: the path comes only from Gözat or from the block.
    m_fileName->setReadOnly(true);
    fileRow->addWidget(m_fileName);
    auto* browseButton = new QPushButton(QStringLiteral("Gözat"), page);
    connect(browseButton, &QPushButton::clicked, this, &PictureProperties::browse);
    fileRow->addWidget(browseButton);
    layout->addLayout(fileRow);
    m_preview = new QLabel(page);
    m_preview->setAccessibleName(QStringLiteral("Önizleme"));
    m_preview->setFixedSize(240, 160);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    m_fieldRow = new QWidget(page);
    auto* form = new QFormLayout(m_fieldRow);
    form->setContentsMargins(0, 0, 0, 0);
    m_fields = new QComboBox(m_fieldRow);
    m_fields->setAccessibleName(QStringLiteral("Alanlar:"));
    form->addRow(QStringLiteral("Alanlar:"), m_fields);
    layout->addWidget(m_fieldRow);
    // activated fires only on the user's choice, not on setCurrentIndex in showBlock, so showing a
    // block never rebinds it.
    connect(m_fields, &QComboBox::activated, this, &PictureProperties::chooseField);
    return page;
}

void PictureProperties::showPreview(const QImage& image)
{
    // Fitted inside 240 by 160 with its aspect ratio kept; a 480 by 480 picture shows at 160 by
    // 160.
    m_preview->setPixmap(image.isNull() ? QPixmap()
                                        : QPixmap::fromImage(image.scaled(m_preview->size(), Qt::KeepAspectRatio,
                                                                          Qt::SmoothTransformation)));
}

void PictureProperties::browse()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Gözat"), QString(),
                                                      QStringLiteral("Resimler (*.bmp *.jpg *.jpeg *.png *.gif)"));
    if (!path.isEmpty())
        choosePicture(path);
}

void PictureProperties::choosePicture(const QString& path)
{
    m_fileName->setText(path);
    showPreview(imageOfFile(path));
}

// Binds the block to the field at once; a field whose bytes are no picture is reported.
void PictureProperties::chooseField(int index)
{
    // A choice made before showBlock, while m_block is still null, or an index outside the list
    // does nothing.
    if (index < 0 || index >= m_pictureFields.size() || !m_block)
        return;
    m_block->DataVeriText = m_pictureFields[index].name;
    if (!m_pictureFields[index].holdsPicture)
        QMessageBox::critical(this, texts::ErrorCaption, texts::FieldHoldsNoPicture);
}

void PictureProperties::showBlock(Block& block, const PaperOptions* paper)
{
    m_block = &block;
    const auto* image = dynamic_cast<const Image*>(&block);
    m_position->showBlock(block);
    // Without paper options the list is empty, so the database radio and the field row are hidden.
    m_pictureFields = paper ? pictureFieldsOf(*paper) : QList<PictureField>();
    for (const PictureField& field : m_pictureFields)
        m_fields->addItem(field.name);
    // findText gives -1 when the block's field is not listed, which leaves the list with no
    // selection.
    m_fields->setCurrentIndex(m_fields->findText(block.DataVeriText));
    const bool fields = !m_pictureFields.isEmpty();
    m_database->setVisible(fields);
    m_fieldRow->setVisible(fields);
    if (!image)
        return;
    m_proportional->setChecked(image->Orantili);
    m_mirrorX->setChecked(image->YatayAyna);
    m_mirrorY->setChecked(image->DikeyAyna);
    // Embedded wins over database, and database is chosen only when byte fields exist; with Gomulu
    // false and DataVeri true but no fields, "Dosya" is checked.
    QRadioButton* source = image->Gomulu ? m_embedded : (image->DataVeri && fields ? m_database : m_file);
    source->setChecked(true);
    m_fileName->setText(image->DosyaIsmi);
    showPreview(image->drawableImage());
}

// Position, "Orantılı", the source, the mirrors; then a chosen file: read from it, or embedded
// when "Gömülü" is on.
void PictureProperties::apply(Block& block)
{
    auto* image = dynamic_cast<Image*>(&block);
    m_position->apply(block);
    if (!image)
        return;
    image->Orantili = m_proportional->isChecked();
    image->DataVeri = m_database->isChecked();
    image->EkranVeri = m_file->isChecked();
    image->YatayAyna = m_mirrorX->isChecked();
    image->DikeyAyna = m_mirrorY->isChecked();
    image->Gomulu = m_embedded->isChecked();
    const QString file = m_fileName->text();
    // Nothing more happens while the box reads "isimsiz" or names the image's current file, so
    // turning on Gömülü alone neither re-reads nor embeds the file.
    if (file == NoFile || file == image->DosyaIsmi)
        return;
    image->DosyaIsmi = file;
    QFile bytes(file);
    // With Gömülü the file's bytes are embedded; otherwise, or when the file cannot be opened, the
    // picture is cleared and only the name is kept.
    if (image->Gomulu && bytes.open(QIODevice::ReadOnly))
        image->setPicture(Picture::fromFileImage(bytes.readAll()));
    else
        image->setPicture(Picture());
    image->Gomulu = m_embedded->isChecked();
}

} // namespace kalvora::properties
