// The stored description of a window and its controls: plain data that the
// engine turns into a real window. Positions and sizes are in twips (1/1440
// inch), counted from the top-left corner of the window's client area.
#pragma once

#include "codepage1250.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

namespace forms {

using Twips = std::int32_t;

struct TwipsRect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
    constexpr bool operator==(const TwipsRect&) const = default;
};

// A colour as stored: either red, green and blue, or the number of one of the
// user's system colours, which the engine resolves on its window system.
struct Colour {
    bool isSystem = false;
    std::uint8_t systemIndex = 0;
    std::uint8_t red = 0, green = 0, blue = 0;

    constexpr bool operator==(const Colour&) const = default;
};
constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {false, 0, r, g, b}; }
constexpr Colour systemColour(std::uint8_t index) { return {true, index, 0, 0, 0}; }

// Character set 238 is Central European: its texts are in code page 1250.
inline constexpr std::uint8_t centralEuropeanCharset = 238;

struct Font {
    std::string_view name;
    double points = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    std::uint8_t charset = 0;
};

enum class ControlKind { Timer, CommandButton, Image };

enum class ButtonStyle { Standard, Graphical };

// One control. Fields that a kind of control does not have stay at their
// defaults; only the values a control stores are set.
struct ControlDescription {
    ControlKind kind = ControlKind::Image;
    std::string_view name;
    std::int16_t index = -1; // the element's index within its control array, or -1
    TwipsRect rect;
    bool visible = true;
    bool enabled = true;
    int intervalMs = 0;      // timers
    Text caption;            // buttons, in code page 1250
    int tabIndex = -1;       // buttons
    ButtonStyle style = ButtonStyle::Standard;
    Colour backColour = systemColour(15);
    Font font;
    Text picture;            // path of the picture among the program's stored assets
};

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };

struct FormDescription {
    std::string_view name;
    Text caption; // in code page 1250
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    Twips clientWidth = 0;
    Twips clientHeight = 0;
    Colour backColour = systemColour(15);
    Text icon;
    std::span<const ControlDescription> controls; // in stored order
};

// Twips per pixel at 96 dots per inch.
inline constexpr int twipsPerPixel = 15;

// A twip count that is not a whole number of pixels goes to the nearest pixel,
// on every engine: step 2's left edge of 1000 twips (66⅔ px) stands at 67 px,
// so its views span columns 67 to 549 and the window shows their left 424.
inline int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

} // namespace forms
