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
    content->setParent(page);
    layout->addWidget(content);
    m_tabs->addTab(page, caption);
    return page;
}

void PropertyDialog::accept()
{
    const QString message = refusal();
    if (!message.isEmpty()) {
        QMessageBox::warning(this, texts::WarningCaption, message);
        return;
    }
    QDialog::accept();
}

bool PropertyDialog::edit(Block& block, const PaperOptions* paper, const std::function<void()>& beforeWrite)
{
    showBlock(block, paper);
    if (exec() != QDialog::Accepted)
        return false;
    if (beforeWrite)
        beforeWrite();
    apply(block);
    block.Invalidate();
    return true;
}

} // namespace kalvora::properties
