#pragma once

#include "designer/formula/FormatExamples.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace kalvora {
class Block;
class PaperOptions;
} // namespace kalvora

namespace kalvora::dialogs {

// "Formatlar" (TFORMATLA): how a data field shows on a text block, as a kind ("Metin", "Sayı",
// "Tarih") and a pattern chosen from the kind's examples or typed after "Diğer". The example
// applies the chosen pattern to `firstValue`, the field's value in the first record.
class TFORMATLA : public QDialog {
    Q_OBJECT
public:
    TFORMATLA(script::TFormatSekli kind, const QString& pattern, const script::Value& firstValue,
              QWidget* parent = nullptr);

    script::TFormatSekli kind() const;
    QString pattern() const;

    QListWidget* kinds() const { return m_kinds; }
    QListWidget* examples() const { return m_examples; }
    QLineEdit* ownPattern() const { return m_own; }
    QLabel* example() const { return m_example; }

private:
    void fillExamples();
    void select(const QString& pattern);
    void showChoice();
    bool otherChosen() const;

    script::Value m_firstValue;
    script::LocaleFormats m_formats;
    QDateTime m_now;
    std::vector<FormatExample> m_list;
    QListWidget* m_kinds = nullptr;
    QListWidget* m_examples = nullptr;
    QLabel* m_patternLabel = nullptr;
    QLineEdit* m_own = nullptr;
    QLabel* m_example = nullptr;
};

// Shows the format dialog on the block's FormatSekli and GFormat, its example with the first
// value of the block's field (DataVeriText) in the design's data; on "Tamam" sets both and
// returns true. designFolder: where a relative data file of the design is read from.
bool runFormatDialog(QWidget* parent, Block& block, const PaperOptions& paper, const QString& designFolder = {});

} // namespace kalvora::dialogs
