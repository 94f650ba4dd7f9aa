// The window's texts are stored in the Central European code page 1250, as its
// description gives them. Captions are written in the source as UTF-8 and
// encoded at compile time, so a character that code page 1250 cannot hold stops
// the build instead of turning into a question mark on screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

// Unicode of the bytes 0x80..0xFF; U+FFFD marks the five unassigned bytes.
inline constexpr std::array<char16_t, 128> cp1250Upper = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// A short stored text of fixed capacity, usable in constant expressions.
struct Text {
    static constexpr std::size_t capacity = 48;
    std::array<char, capacity> bytes{};
    std::size_t size = 0;

    constexpr Text() = default;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
    constexpr bool empty() const { return size == 0; }

    constexpr void append(char byte)
    {
        if (size == capacity)
            throw "stored text longer than its capacity";
        bytes[size++] = byte;
    }
    constexpr void append(std::string_view more)
    {
        for (char c : more)
            append(c);
    }
};

// Plain ASCII text, such as a picture's path.
constexpr Text ascii(std::string_view source)
{
    Text text;
    for (char c : source) {
        if (static_cast<unsigned char>(c) >= 0x80)
            throw "not ASCII";
        text.append(c);
    }
    return text;
}

// UTF-8 source text encoded in code page 1250.
constexpr Text cp1250(std::string_view utf8)
{
    Text text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0;
        std::size_t length = 1;
        if (lead < 0x80)
            code = lead;
        else if ((lead & 0xE0) == 0xC0)
            code = lead & 0x1F, length = 2;
        else if ((lead & 0xF0) == 0xE0)
            code = lead & 0x0F, length = 3;
        else
            throw "not UTF-8, or outside the Basic Multilingual Plane";
        if (i + length > utf8.size())
            throw "UTF-8 sequence cut short";
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;

        if (code < 0x80) {
            text.append(static_cast<char>(code));
            continue;
        }
        std::size_t byte = 0;
        while (byte < cp1250Upper.size() && cp1250Upper[byte] != code)
            ++byte;
        if (code == 0xFFFD || byte == cp1250Upper.size())
            throw "character has no place in code page 1250";
        text.append(static_cast<char>(0x80 + byte));
    }
    return text;
}

// The stored bytes as UTF-16, for window systems that take Unicode.
std::u16string decodeCp1250(std::string_view bytes);

} // namespace forms
