// Small helpers between the stored description and GDI: twips to pixels,
// stored colours, UTF-16 text, and drawing off screen.
#pragma once

#include "forms/description.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace forms::win32 {

inline RECT toPixels(const TwipsRect& rect)
{
    const int left = forms::toPixels(rect.left), top = forms::toPixels(rect.top);
    return {left, top, left + forms::toPixels(rect.width), top + forms::toPixels(rect.height)};
}

// A system colour is the user's, as the window system reports it now.
inline COLORREF toColorRef(const Colour& colour)
{
    return colour.isSystem ? GetSysColor(colour.systemIndex) : RGB(colour.red, colour.green, colour.blue);
}

// Stored text in code page 1250 as the wide text that Windows takes.
std::wstring wide(std::string_view cp1250Text);

// The program's own UTF-8 text as wide text.
std::wstring fromUtf8(std::string_view text);

// Draws into a bitmap in memory and copies it to the target in one go when
// it ends, so that no half-drawn state ever reaches the screen. It draws in
// the target's coordinates.
class OffscreenDc {
public:
    OffscreenDc(HDC target, const RECT& area);
    ~OffscreenDc();
    OffscreenDc(const OffscreenDc&) = delete;
    OffscreenDc& operator=(const OffscreenDc&) = delete;

    HDC dc() const { return memory_; }

private:
    HDC target_;
    RECT area_;
    HDC memory_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

} // namespace forms::win32
