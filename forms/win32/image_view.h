// An image view: a windowless control that the window paints itself, like the
// other views on the picture area. Showing, hiding or moving a view only marks
// its rectangle for repainting.
#pragma once

#include "pictures.h"

#include "forms/controls.h"
#include "forms/description.h"

#include <windows.h>

#include <string_view>

namespace forms::win32 {

class ImageViewItem final : public ImageView {
public:
    ImageViewItem(HWND window, const Pictures& pictures, const ControlDescription& description);

    void setVisible(bool visible) override;
    void setLeft(float twips) override;

    bool isVisible() const { return visible_; }
    const RECT& rect() const { return rect_; }
    std::string_view name() const { return name_; }
    int index() const { return index_; }

    // Draws the picture 1:1, its top-left corner on the view's, clipped to the
    // view. The picture is decoded when the view is drawn and held while it
    // stays shown, so only the frames on screen take memory.
    void paint(HDC dc);

private:
    void invalidate() const { InvalidateRect(window_, &rect_, FALSE); }

    HWND window_;
    const Pictures& pictures_;
    std::string_view name_;
    int index_;
    std::string_view picturePath_;
    RECT rect_;
    bool visible_;
    Picture picture_;
    bool pictureLoaded_ = false;
};

} // namespace forms::win32
