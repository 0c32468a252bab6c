#pragma once

#include <QDialog>

#include <functional>

class QTabWidget;

namespace kalvora {
class Block;
class PaperOptions;
} // namespace kalvora

namespace kalvora::properties {

// A block's property dialog: pages in tabs over "&Tamam" and "&Vazgeç". A dialog class fills
// the pages from the block, may refuse to close with a message, and writes the block on
// "&Tamam".
class PropertyDialog : public QDialog {
    Q_OBJECT
public:
    PropertyDialog(const QString& className, const QString& caption, QWidget* parent);

    // Shows the block's values, runs the dialog and, when confirmed, calls `beforeWrite` (the
    // undo snapshot) and writes the block; true then.
    bool edit(Block& block, const PaperOptions* paper, const std::function<void()>& beforeWrite = {});

    QTabWidget* tabs() const { return m_tabs; }
    // Fills the controls from the block (and the data source of `paper`).
    virtual void showBlock(Block& block, const PaperOptions* paper) = 0;

    void accept() override;

protected:
    // A tab captioned `caption` that holds `content`; returns the page.
    QWidget* addPage(QWidget* content, const QString& caption);
    virtual void apply(Block& block) = 0;
    // A message when the dialog cannot apply what it shows; empty when it can.
    virtual QString refusal() const { return {}; }

private:
    QTabWidget* m_tabs = nullptr;
};

} // namespace kalvora::properties
