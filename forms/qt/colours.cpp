#include "colours.h"

#include <array>

namespace forms::qt {

namespace {

// The classic scheme's system colours 0 to 24.
constexpr std::array<QRgb, 25> classicScheme = {
    0xC0C0C0, // 0 scroll bars
    0x008080, // 1 desktop
    0x000080, // 2 active title bar
    0x808080, // 3 inactive title bar
    0xC0C0C0, // 4 menu
    0xFFFFFF, // 5 window background
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 active title bar text
    0xC0C0C0, // 10 active border
    0xC0C0C0, // 11 inactive border
    0x808080, // 12 application workspace
    0x000080, // 13 highlight
    0xFFFFFF, // 14 highlighted text
    0xC0C0C0, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xC0C0C0, // 19 inactive title bar text
    0xFFFFFF, // 20 button highlight
    0x000000, // 21 button dark shadow
    0xDFDFDF, // 22 button light
    0x000000, // 23 tool tip text
    0xFFFFE1, // 24 tool tip background
};

} // namespace

QColor toQColor(const Colour& colour)
{
    if (!colour.isSystem)
        return QColor(colour.red, colour.green, colour.blue);
    if (colour.systemIndex >= classicScheme.size())
        return QColor(Qt::black);
    return QColor::fromRgb(classicScheme[colour.systemIndex]);
}

} // namespace forms::qt
