#pragma once

#include <string_view>

// The error texts of the linear encoders, shown in the red error box in place of the symbol.
// Each is defined here once; the encoders and the tests refer to these names only.
namespace kalvora::encoders::messages {

inline constexpr std::string_view DegerBos = "Hata:\r\nDeğer boş";
inline constexpr std::string_view DegerKisa = "Hata:\r\nDeğer kısa";
inline constexpr std::string_view DegerUzun = "Hata:\r\nDeğer Uzun";
inline constexpr std::string_view SayisalOlmali = "Hata:\r\nDeğer sayısal olmalıdır";
inline constexpr std::string_view GecersizDeger = "Hata:\r\nGeçersiz değer";
inline constexpr std::string_view GecersizUzunluk = "Hata:\r\nGeçersiz uzunluk";
inline constexpr std::string_view GecersizUzunlukUpcE = "Hata:\r\nGeçersiz Uzunluk";
inline constexpr std::string_view GecersizBaslangic = "Hata:\r\nGeçersiz başlangıç";
inline constexpr std::string_view EkUzunlukGecersiz = "Hata:\r\nDeğer uzunluk geçersiz.";
inline constexpr std::string_view JanOnEki = "Hata:\r\n49 veya 45 ile başlamalıdır";

// Our own wording: a 12-digit UPC-A number that none of the zero-suppression rules fits has no
// UPC-E form.
inline constexpr std::string_view UpcEDonusmez = "Hata:\r\nUPC-E biçimine dönüştürülemez";

// The Code 128 component's text for a value with a character above 127.
inline constexpr std::string_view WrongDataFormat = "Wrong Data Format";

} // namespace kalvora::encoders::messages
