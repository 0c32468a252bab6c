#pragma once

#include "data/CsvReader.h"
#include "designer/data/wizard/SourcePage.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace kalvora::app::wizard {

// "Yazi1": the text file's name, "Gözat" and "Göster" (the file in the program the desktop
// opens it with).
class TextFilePage : public QWidget {
    Q_OBJECT
public:
    explicit TextFilePage(QWidget* parent = nullptr);
    QLineEdit* fileBox() const { return m_file; }

private:
    void browse();
    void show();

    QLineEdit* m_file = nullptr;
};

// "Yazi2": separators, decimal separator, header line and character set, with a live preview
// of the columns the file splits into; "Göster" (and moving on) opens it as the data source.
class TextFormatPage : public SourcePage {
    Q_OBJECT
public:
    TextFormatPage(WizardConnection& connection, const QLineEdit* file, QWidget* parent = nullptr);

    data::CsvOptions options() const;
    QButtonGroup* separators() const { return m_separators; }
    QLineEdit* otherBox() const { return m_other; }
    QLineEdit* decimalBox() const { return m_decimal; }
    QCheckBox* headerBox() const { return m_header; }
    QCheckBox* unicodeBox() const { return m_unicode; }
    QTableWidget* preview() const { return m_preview; }

    void leave() override;
    // Reads the head of the file with the options and shows its columns.
    void refreshPreview();
    bool open();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* separatorBox();

    const QLineEdit* m_file;
    QButtonGroup* m_separators = nullptr;
    QLineEdit* m_other = nullptr;
    QLineEdit* m_decimal = nullptr;
    QCheckBox* m_header = nullptr;
    QCheckBox* m_unicode = nullptr;
    QTableWidget* m_preview = nullptr;
};

} // namespace kalvora::app::wizard
