#pragma once

class QDialog;
class QDialogButtonBox;

namespace kalvora::app {

// How the captions of "Tamam" and "Vazgeç" read: as plain words, or with Alt+T and Alt+V
// underlined ("&Tamam", "&Vazgeç").
enum class ButtonKeys { Plain, Underlined };

// "Tamam" and "Vazgeç" for `dialog`, wired to accept and reject; each button's accessible name
// is its word without the key mark.
QDialogButtonBox* tamamVazgecButtons(QDialog& dialog, ButtonKeys keys = ButtonKeys::Plain);

} // namespace kalvora::app
