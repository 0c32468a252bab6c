#pragma once

#include "designer/properties/PictureFields.h"
#include "designer/properties/PropertyDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kalvora::properties {

class PositionGroup;

// `Tresimozellik_form`: where a picture block's picture comes from ("Dosya", "Database" with a
// field of pictures, "Gömülü"), the file with its preview, the mirrors and "Orantılı"; and its
// position.
class PictureProperties : public PropertyDialog {
    Q_OBJECT
public:
    explicit PictureProperties(QWidget* parent);

    // Shows a picture file in the file box and the preview (what "Gözat" does after its file
    // dialog).
    void choosePicture(const QString& path);
    QComboBox* alanlar() const { return m_fields; }

protected:
    void showBlock(Block& block, const PaperOptions* paper) override;
    void apply(Block& block) override;

private:
    QWidget* buildPicturePage();
    void browse();
    void chooseField(int index);
    void showPreview(const QImage& image);

    QCheckBox* m_proportional = nullptr;
    QCheckBox* m_mirrorX = nullptr;
    QCheckBox* m_mirrorY = nullptr;
    QRadioButton* m_file = nullptr;
    QRadioButton* m_database = nullptr;
    QRadioButton* m_embedded = nullptr;
    QLineEdit* m_fileName = nullptr;
    QLabel* m_preview = nullptr;
    QWidget* m_fieldRow = nullptr; // "Alanlar:", only with picture fields
    QComboBox* m_fields = nullptr;
    PositionGroup* m_position = nullptr;
    QList<PictureField> m_pictureFields;
    Block* m_block = nullptr;
};

} // namespace kalvora::properties
