#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;

namespace kalvora {
class PaperOptions;
}

namespace kalvora::dialogs {

class DesignRecord;

// "Formül Yapıcı": edits an expression with the vocabulary of the language at hand, the
// design's fields as DATA. names, and "Dene" to see its value with the first record.
class FormulaBuilder : public QDialog {
    Q_OBJECT
public:
    FormulaBuilder(const QString& expression, const PaperOptions& paper, const QString& designFolder,
                   QWidget* parent = nullptr);
    ~FormulaBuilder() override;

    QString expression() const;

    QPlainTextEdit* memo() const { return m_memo; }
    QTreeWidget* functions() const { return m_functions; }
    QListWidget* fields() const { return m_fields; }
    QLabel* result() const { return m_result; }

    // Puts `text` at the cursor (over the selection) and selects its first placeholder (%n, %s,
    // %d, %b, %a) so that typing replaces it.
    void insertAtCursor(const QString& text);
    // "Dene": evaluates the expression with the design's first record and shows the value, or
    // the error with the cursor put on its position.
    void tryExpression();

private:
    QWidget* buildLists(const PaperOptions& paper);
    void insertChosen();

    const PaperOptions& m_paper;
    QString m_designFolder;
    std::unique_ptr<DesignRecord> m_record; // opened at the first "Dene"
    QPlainTextEdit* m_memo = nullptr;
    QTreeWidget* m_functions = nullptr;
    QListWidget* m_fields = nullptr;
    QLabel* m_result = nullptr;
    bool m_fieldChosen = false;
};

// Shows the formula builder on `expression`; the edited expression when confirmed, nothing
// when cancelled. designFolder: where a relative data file of the design is read from.
std::optional<QString> runFormulaBuilder(QWidget* parent, const QString& expression, const PaperOptions& paper,
                                         const QString& designFolder = {});

} // namespace kalvora::dialogs
