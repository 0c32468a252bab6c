#pragma once

class QDialog;
class QDialogButtonBox;

namespace kalvora::app {

// "Tamam" and "Vazgeç" for `dialog`: accept and reject.
QDialogButtonBox* tamamVazgecButtons(QDialog& dialog);

} // namespace kalvora::app
