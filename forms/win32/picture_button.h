// A push button in graphical style, drawn by its window: its face shows its
// picture above its caption, which wraps between words onto as many lines as
// the button's width needs.
#pragma once

#include "pictures.h"

#include "forms/description.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace forms::win32 {

class PictureButton {
public:
    PictureButton(HWND window, int id, const Pictures& pictures, const ControlDescription& description,
                  std::function<void()> onClick);
    ~PictureButton();
    PictureButton(const PictureButton&) = delete;
    PictureButton& operator=(const PictureButton&) = delete;

    HWND handle() const { return handle_; }
    std::string_view name() const { return name_; }
    int tabIndex() const { return tabIndex_; }
    const Picture& picture() const { return picture_; }
    COLORREF faceColour() const { return faceColour_; }

    void click() const;
    void draw(const DRAWITEMSTRUCT& item) const;

    // Where the face's parts lie, in the button's own coordinates, while the
    // button is up: the room that the caption keeps to, the picture and the
    // caption.
    struct Face {
        RECT content, picture, caption;
    };
    Face face(HDC dc) const;

private:
    std::string_view name_;
    int tabIndex_;
    std::wstring caption_;
    Picture picture_;
    COLORREF faceColour_;
    HFONT font_;
    std::function<void()> onClick_;
    HWND handle_;
};

} // namespace forms::win32
