/*
 * Shows the wizard's two kinds of message box, with captions and text taken from the UTF-16
 * constants in WizardTexts.
 */
#include "designer/data/wizard/SourceErrors.h"

#include "designer/data/wizard/WizardTexts.h"

#include <QMessageBox>

namespace kalvora::app::wizard {

void showConnectError(QWidget* parent, const QString& driverMessage)
{
    // The driver's message is appended directly after the fixed failure text.
    QMessageBox::critical(parent, QString::fromUtf16(ErrorCaption),
                          QString::fromUtf16(ConnectFailedMessage) + driverMessage);
}

void showWarning(QWidget* parent, const char16_t* message)
{
    QMessageBox::warning(parent, QString::fromUtf16(WarningCaption), QString::fromUtf16(message));
}

} // namespace kalvora::app::wizard
