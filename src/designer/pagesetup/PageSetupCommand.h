#pragma once

class QWidget;

namespace kalvora {
class TBlockEditor;
}

namespace kalvora::app {

// "Sayfa-Etiket Ayarları": the page setup for the editor's document, then the view reset
// whichever button closed it. Whatever it changed is one undo step. Nothing without a document.
void ShowPageSetup(TBlockEditor& editor, QWidget* parent);

} // namespace kalvora::app
