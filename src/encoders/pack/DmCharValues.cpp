/*
 * Maps single bytes to their values in the C40, Text, X12 and EDIFACT sets and to ASCII-scheme
 * codewords. Bytes above 127 take an Upper Shift first.
 */
#include "encoders/pack/DmCharValues.h"

namespace kalvora::encoders::pack::dm {

int appendC40Values(int c, bool text, std::vector<int>& out)
{
    // Shift 2 and Upper Shift come first, then the byte less 128. For example, in C40 the byte 193
    // gives 1, 30, 14 and the call returns 3.
    if (c >= 128) {
        out.push_back(1);
        out.push_back(30);
        return 2 + appendC40Values(c - 128, text, out);
    }
    const int basicLetter = text ? 'a' : 'A';
    const int shiftedLetter = text ? 'A' : 'a';
    // Text swaps the roles of the letter cases: its basic set holds lower case, and upper case
    // moves to Shift 3.
    if (c == ' ')
        out.push_back(3);
    else if (isDigit(c))
        out.push_back(c - '0' + 4);
    else if (c >= basicLetter && c < basicLetter + 26)
        out.push_back(c - basicLetter + 14);
    else if (c < 32)
        out.insert(out.end(), {0, c});
    else if (c <= 47)
        out.insert(out.end(), {1, c - 33});
    else if (c <= 64)
        out.insert(out.end(), {1, c - 58 + 15});
    else if (c <= 95 && !(c >= shiftedLetter && c < shiftedLetter + 26))
        out.insert(out.end(), {1, c - 91 + 22});
    else if (c >= shiftedLetter && c < shiftedLetter + 26)
        out.insert(out.end(), {2, c - shiftedLetter + 1});
    else
        out.insert(out.end(), {2, c == '`' ? 0 : c - 123 + 27});
    return c == ' ' || isDigit(c) || (c >= basicLetter && c < basicLetter + 26) ? 1 : 2;
}

int x12Value(int c)
{
    switch (c) {
    case '\r': return 0;
    case '*': return 1;
    case '>': return 2;
    case ' ': return 3;
    default: return isDigit(c) ? c - '0' + 4 : c - 'A' + 14;
    }
}

int edifactValue(int c)
{
    // Keeps the low six bits, so 32-63 stay as they are and 64-94 become 0-30.
    return c & 0x3F;
}

void appendAsciiByte(int c, std::vector<int>& out)
{
    // Codewords are the byte plus 1, so 65 gives 66. Above 127 comes Upper Shift, then the byte
    // minus 127.
    if (c >= 128) {
        out.push_back(kUpperShift);
        out.push_back(c - 127);
    } else {
        out.push_back(c + 1);
    }
}

} // namespace kalvora::encoders::pack::dm
