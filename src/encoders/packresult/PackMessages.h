#pragma once
// The user-facing texts of the pack family (gs1/, pdf417/, pack/), each defined once. Functions with arguments fill the
// placeholders of their text.
#include <string>
#include <string_view>

namespace kalvora::encoders::pack::messages {

inline constexpr std::string_view kGs1Syntax = "GS1 sözdizimi hatası";
inline constexpr std::string_view kGs1AiMustBeInteger = "GS1 Uygulama tanımlayıcısı tamsayı olmalıdır";
inline constexpr std::string_view kGs1AiNotFound = "GS1 bilinmeyen Uygulama tanımlayıcı";
inline constexpr std::string_view kGs1ValueMustBeInteger = "Değer tamsayı olmalıdır";
inline constexpr std::string_view kPdf417MaxData = "PDF417 Max data error";
inline constexpr std::string_view kPdf417BadEcwCount = "PDF417 Error correction : bad count of ECW";
inline constexpr std::string_view kPdf417Max929 = "PDF417 max. capacity is 929 codewords";
inline constexpr std::string_view kPdf417Capacity = "PDF417 max. capacity error.";
inline constexpr std::string_view kMicroPdf417Max125 = "MicroPDF417 max. capacity is 125 codewords";
inline constexpr std::string_view kQrCapacityExceeded = "Max. QR code capacity exceded.";
inline constexpr std::string_view kQrBadMask = "QR code bad mask value";

// "Değer bu aralıklarda olmalıdır %d ve %d"
std::string gs1BadValueLength(int minimum, int maximum);
// "Bad char in PDF417, position %d, char : %s"
std::string pdf417BadChar(int position, unsigned char byte);
// "Geçersiz karakter (%d.harf - %s)"
std::string charOutOfSet(int position, unsigned char byte);
// "Max.codeword capacity ( %d codewords) overcome."
std::string codewordCapacityOvercome(int codewords);

// A content byte as text: the byte read as the character of the same code (0-255), in UTF-8.
std::string byteAsText(unsigned char byte);

} // namespace kalvora::encoders::pack::messages
