/*
 * Turns stored code page 1250 bytes into UTF-16, one unit per byte: bytes below 0x80 pass
 * unchanged, higher ones index cp1250Upper.
 */
#include "codepage1250.h"

namespace forms {

std::u16string decodeCp1250(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(byte < 0x80 ? char16_t(byte) : cp1250Upper[byte - 0x80]);
    }
    return text;
}

} // namespace forms
