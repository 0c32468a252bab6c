/*
 * Fills the placeholders of the pack family's message texts with decimal numbers and with content
 * bytes, each byte turned into UTF-8 by byteAsText so any byte value yields valid text.
 */
#include "encoders/packresult/PackMessages.h"

namespace kalvora::encoders::pack::messages {

std::string byteAsText(unsigned char byte)
{
    // Bytes below 0x80 are already one UTF-8 unit and go through unchanged.
    if (byte < 0x80)
        return std::string(1, static_cast<char>(byte));
    std::string text;
    // Higher bytes become two UTF-8 units: for 0xE9 the lead is 0xC0 | 3 = 0xC3 and the follower
    // is 0x80 | 0x29 = 0xA9.
    text += static_cast<char>(0xC0 | (byte >> 6));
    text += static_cast<char>(0x80 | (byte & 0x3F));
    return text;
}

std::string gs1BadValueLength(int minimum, int maximum)
{
    return "Değer bu aralıklarda olmalıdır " + std::to_string(minimum) + " ve " + std::to_string(maximum);
}

std::string pdf417BadChar(int position, unsigned char byte)
{
    return "Bad char in PDF417, position " + std::to_string(position) + ", char : " + byteAsText(byte);
}

std::string charOutOfSet(int position, unsigned char byte)
{
    return "Geçersiz karakter (" + std::to_string(position) + ".harf - " + byteAsText(byte) + ")";
}

std::string codewordCapacityOvercome(int codewords)
{
    return "Max.codeword capacity ( " + std::to_string(codewords) + " codewords) overcome.";
}

} // namespace kalvora::encoders::pack::messages
