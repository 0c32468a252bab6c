/*
 * Builds the shared "Tamam"/"Vazgeç" button box for a dialog, already wired to accept and reject,
 * so the caller only has to add the returned box to its layout.
 */
#include "designer/dialogs/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace kalvora::app {

QDialogButtonBox* tamamVazgecButtons(QDialog& dialog, ButtonKeys keys)
{
    const QString mark = keys == ButtonKeys::Underlined ? QStringLiteral("&") : QString();
    auto* buttons = new QDialogButtonBox(&dialog);
    // With Underlined, the '&' marks the first letter as the Alt key, while the accessible name is
    // set from the bare word.
    for (const auto& [word, role] : {std::pair{QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole},
                                     std::pair{QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole}})
        buttons->addButton(mark + word, role)->setAccessibleName(word);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace kalvora::app
