// An image view on Win32: a windowless control that the window paints itself,
// like the other views on the picture area.
#pragma once

#include "pictures.h"

#include "forms/windowless_image.h"

#include <windows.h>

namespace forms::win32 {

class ImageViewItem final : public WindowlessImage {
public:
    ImageViewItem(HWND window, const Pictures& pictures, const ControlDescription& description);

    RECT rect() const
    {
        const PixelRect& r = pixelRect();
        return {r.left, r.top, r.left + r.width, r.top + r.height};
    }

    // Draws the picture 1:1, its top-left corner on the view's, clipped to the
    // view. The picture is decoded when the view is drawn and held while it
    // stays shown, so only the frames on screen take memory.
    void paint(HDC dc);

protected:
    void invalidate(const PixelRect& rect) override;
    // A hidden view gives its decoded pixels back; shown again, it decodes
    // its picture anew when it is painted, in a few milliseconds.
    void wasHidden() override;

private:
    HWND window_;
    const Pictures& pictures_;
    Picture picture_;
    bool pictureLoaded_ = false;
};

} // namespace forms::win32
