/*
 * Builds a button box owned by the dialog with an accepting "Tamam" and a rejecting "Vazgeç", each
 * with its caption as accessible name; the caller still places the box in a layout.
 */
#include "designer/settings/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace kalvora::app {

QDialogButtonBox* tamamVazgecButtons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    for (const auto& [caption, role] : {std::pair{QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole},
                                        std::pair{QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole}})
        buttons->addButton(caption, role)->setAccessibleName(caption);
    // The box's signals end the dialog, so exec() returns Accepted or Rejected.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace kalvora::app
