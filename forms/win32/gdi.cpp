/*
 * Turns stored text into the wide strings that Windows takes, and gives an off-screen device
 * context that draws in the target's coordinates and copies to the target when it ends.
 */
#include "gdi.h"

#include "forms/codepage1250.h"

#include <algorithm>

namespace forms::win32 {

std::wstring wide(std::string_view cp1250Text)
{
    const std::u16string text = decodeCp1250(cp1250Text);
    // Each UTF-16 unit becomes one 16-bit wchar_t.
    return {text.begin(), text.end()};
}

std::wstring fromUtf8(std::string_view text)
{
    // UTF-8 never needs more UTF-16 units than it has bytes. On failure the length is 0 and the
    // result is empty.
    std::wstring converted(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), converted.data(), int(converted.size()));
    converted.resize(std::size_t(std::max(length, 0)));
    return converted;
}

OffscreenDc::OffscreenDc(HDC target, const RECT& area)
    : target_(target)
    , area_(area)
    , memory_(CreateCompatibleDC(target))
    , bitmap_(CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top))
    , previous_(SelectObject(memory_, bitmap_))
{
    // With this origin a point at area.left, area.top lands on the bitmap's pixel 0,0.
    SetViewportOrgEx(memory_, -area.left, -area.top, nullptr);
}

OffscreenDc::~OffscreenDc()
{
    // Reset, so that BitBlt reads the bitmap from its own corner.
    SetViewportOrgEx(memory_, 0, 0, nullptr);
    BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, memory_, 0, 0, SRCCOPY);
    SelectObject(memory_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
}

} // namespace forms::win32
