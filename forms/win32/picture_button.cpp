#include "picture_button.h"

#include "gdi.h"

#include "forms/controls.h"

#include <cmath>

namespace forms::win32 {

namespace {

// A focused button has a black frame of one pixel around its bevel of two;
// the face's content keeps two more pixels clear of the bevel.
constexpr int focusFrame = 1;
constexpr int bevel = 2;
constexpr int padding = 2;

// Windows' own wrapping: between words, and inside a word only where the word
// alone is wider than the line.
constexpr UINT captionFormat = DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;

// The system's push button without double clicks, so that two quick clicks
// are two clicks, each pressing the button.
const wchar_t* buttonClass()
{
    static const ATOM atom = [] {
        WNDCLASSEXW buttonClass{};
        buttonClass.cbSize = sizeof(buttonClass);
        GetClassInfoExW(nullptr, L"BUTTON", &buttonClass);
        buttonClass.style &= ~UINT(CS_DBLCLKS);
        buttonClass.hInstance = GetModuleHandleW(nullptr);
        buttonClass.lpszClassName = L"FormsPictureButton";
        return RegisterClassExW(&buttonClass);
    }();
    return MAKEINTATOM(atom);
}

// Fonts are sized for the window's 96 dots per inch, as all its twips are.
HFONT createFont(const Font& font)
{
    const std::wstring face(font.name.begin(), font.name.end());
    return CreateFontW(-static_cast<int>(std::lround(font.points * 96.0 / 72.0)), 0, 0, 0, font.weight, font.italic,
                       font.underline, font.strikeout, font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
}

// The middle pixel of something of size length on the middle pixel of a room,
// the upper or left one where there are two.
int centred(int roomStart, int roomLength, int length)
{
    return roomStart + (roomLength - 1) / 2 - (length - 1) / 2;
}

} // namespace

PictureButton::PictureButton(HWND window, int id, const Pictures& pictures, const ControlDescription& description,
                             std::function<void()> onClick)
    : name_(description.name)
    , tabIndex_(description.tabIndex)
    , caption_(wide(description.caption.view()))
    , picture_(pictures.load(description.picture.view()))
    , faceColour_(toColorRef(description.backColour))
    , font_(createFont(description.font))
    , onClick_(std::move(onClick))
{
    const RECT rect = toPixels(description.rect);
    DWORD style = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | BS_OWNERDRAW;
    if (description.visible)
        style |= WS_VISIBLE;
    if (!description.enabled)
        style |= WS_DISABLED;
    handle_ = CreateWindowExW(0, buttonClass(), caption_.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, window, reinterpret_cast<HMENU>(INT_PTR(id)),
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        fatal("cannot create a button", name_);
    SendMessageW(handle_, WM_SETFONT, WPARAM(font_), FALSE);
}

PictureButton::~PictureButton()
{
    if (IsWindow(handle_))
        DestroyWindow(handle_);
    DeleteObject(font_);
}

void PictureButton::click() const
{
    if (onClick_)
        onClick_();
}

PictureButton::Face PictureButton::face(HDC dc) const
{
    Face face;
    RECT button;
    GetClientRect(handle_, &button);
    face.content = button;
    const int inset = focusFrame + bevel + padding;
    InflateRect(&face.content, -inset, -inset);
    const RECT& content = face.content;

    // The caption stands centred at the foot of the face.
    const HGDIOBJ previous = SelectObject(dc, font_);
    RECT text{0, 0, content.right - content.left, 0};
    DrawTextW(dc, caption_.c_str(), -1, &text, captionFormat | DT_CALCRECT);
    SelectObject(dc, previous);
    const int width = text.right - text.left, height = text.bottom - text.top;
    face.caption.left = content.left + (content.right - content.left - width) / 2;
    face.caption.right = face.caption.left + width;
    face.caption.bottom = content.bottom;
    face.caption.top = content.bottom - height;

    // The picture is centred across the face inside the bevel, which a
    // picture as wide as the face fills, and in the room above the caption. A
    // focused button's frame covers the outermost column of such a picture's
    // white edge.
    RECT inside = button;
    InflateRect(&inside, -bevel, -bevel);
    face.picture.left = centred(inside.left, inside.right - inside.left, picture_.width());
    face.picture.top = centred(inside.top, face.caption.top - inside.top, picture_.height());
    face.picture.right = face.picture.left + picture_.width();
    face.picture.bottom = face.picture.top + picture_.height();
    return face;
}

void PictureButton::draw(const DRAWITEMSTRUCT& item) const
{
    OffscreenDc offscreen(item.hDC, item.rcItem);
    const HDC dc = offscreen.dc();
    SetDCBrushColor(dc, faceColour_);
    const auto faceBrush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    FillRect(dc, &item.rcItem, faceBrush);

    // Pressed, the content stands one pixel down and to the right.
    const bool focused = item.itemState & ODS_FOCUS;
    const bool down = item.itemState & ODS_SELECTED;
    const int shift = down ? 1 : 0;
    const Face face = this->face(dc);
    picture_.draw(dc, face.picture.left + shift, face.picture.top + shift);

    RECT caption = face.caption;
    OffsetRect(&caption, shift, shift);
    const HGDIOBJ previous = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, caption_.c_str(), -1, &caption, captionFormat);
    SelectObject(dc, previous);

    // The frame goes on top of the face's content: a black line round a
    // focused button, then the bevel, or for a pressed button one shadow line
    // with the face's colour inside it.
    RECT frame = item.rcItem;
    if (focused) {
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&frame, -focusFrame, -focusFrame);
    }
    if (down) {
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNSHADOW));
        InflateRect(&frame, -1, -1);
        FrameRect(dc, &frame, faceBrush);
    } else {
        DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT | BF_SOFT);
    }

    if (focused) {
        RECT around = caption;
        InflateRect(&around, 2, 1);
        DrawFocusRect(dc, &around);
    }
}

} // namespace forms::win32
