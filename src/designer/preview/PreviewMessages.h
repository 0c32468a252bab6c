#pragma once

namespace kalvora::app {

// The file dialog of "save the first page".
inline constexpr char16_t SavePageCaption[] = u"İlk Sayfayı Kaydet";
inline constexpr char16_t SavePageFilter[] = u"PNG Resmi (*.png)";
// The first page could not be written to the chosen file.
inline constexpr char16_t PageNotSavedMessage[] = u"Sayfa kaydedilemedi: %1";

} // namespace kalvora::app
