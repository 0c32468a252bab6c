/*
 * Provides the common frame of the block property dialogs: a tab widget above the confirm and
 * cancel buttons, and a refusal check before closing. edit() drives one show, run and write cycle
 * through the subclass's showBlock and apply. Subclasses add their tabs in their constructors, and
 * callers then use edit() on a block.
 */
#include "designer/properties/PropertyDialog.h"

#include "designer/dialogs/DialogButtons.h"
#include "designer/properties/PropertyTexts.h"
#include "model/document/Block.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kalvora::properties {

PropertyDialog::PropertyDialog(const QString& className, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(className);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    layout->addWidget(app::tamamVazgecButtons(*this, app::ButtonKeys::Underlined));
}

QWidget* PropertyDialog::addPage(QWidget* content, const QString& caption)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Reparenting the content into the page makes the page own it, so the content is deleted
    // together with its tab.
    content->setParent(page);
    layout->addWidget(content);
    m_tabs->addTab(page, caption);
    return page;
}

void PropertyDialog::accept()
{
    const QString message = refusal();
    // A non-empty refusal keeps the dialog open so the user can correct the fields before
    // confirming.
    if (!message.isEmpty()) {
        QMessageBox::warning(this, texts::WarningCaption, message);
        return;
    }
    QDialog::accept();
}

bool PropertyDialog::edit(Block& block, const PaperOptions* paper, const std::function<void()>& beforeWrite)
{
    // The field list and the format dialog write the block as they are used; "&Vazgeç" takes
    // their changes back.
    const QString field = block.DataVeriText;
    const QString format = block.GFormat;
    const auto formatKind = block.FormatSekli;
    showBlock(block, paper);
    // On cancel, apply is skipped, and only these three fields, which the field list and format
    // dialog may already have written, are restored.
    if (exec() != QDialog::Accepted) {
        block.DataVeriText = field;
        block.GFormat = format;
        block.FormatSekli = formatKind;
        return false;
    }
    // The snapshot is taken just before apply, so undo returns the block to its state before the
    // dialog's write.
    if (beforeWrite)
        beforeWrite();
    apply(block);
    block.Invalidate();
    return true;
}

} // namespace kalvora::properties
