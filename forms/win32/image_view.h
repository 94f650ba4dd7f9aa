// An image view on Win32: a windowless control that the window paints itself,
// like the other views on the picture area.
#pragma once

#include "pictures.h"

#include "forms/frames_ahead.h"
#include "forms/windowless_image.h"

#include <windows.h>

namespace forms::win32 {

class ImageViewItem final : public WindowlessImage {
public:
    // The view reports to framesAhead each time it is shown.
    ImageViewItem(HWND window, const Pictures& pictures, FramesAhead& framesAhead,
                  const ControlDescription& description);

    RECT rect() const
    {
        const PixelRect& r = pixelRect();
        return {r.left, r.top, r.left + r.width, r.top + r.height};
    }

    // A decoded picture here is ready to draw; there is no compact form, so a
    // view holds its picture ready to draw or not at all.
    using Holding = FramesAhead::Holding;
    Holding holding() const { return holding_; }
    // Decodes the picture, in a few milliseconds, or gives its pixels back.
    void hold(Holding holding);

    // Draws the picture 1:1, its top-left corner on the view's, clipped to the
    // view; a view that holds nothing is decoded first.
    void paint(HDC dc);

protected:
    void invalidate(const PixelRect& rect) override;
    void wasShown() override;

private:
    HWND window_;
    const Pictures& pictures_;
    FramesAhead& framesAhead_;
    Picture picture_;
    Holding holding_ = Holding::Nothing;
};

} // namespace forms::win32
