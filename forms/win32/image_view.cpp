#include "image_view.h"

#include "gdi.h"

namespace forms::win32 {

ImageViewItem::ImageViewItem(HWND window, const Pictures& pictures, const ControlDescription& description)
    : WindowlessImage(description)
    , window_(window)
    , pictures_(pictures)
{
}

void ImageViewItem::invalidate(const PixelRect& r)
{
    const RECT area{r.left, r.top, r.left + r.width, r.top + r.height};
    InvalidateRect(window_, &area, FALSE);
}

void ImageViewItem::wasHidden()
{
    picture_ = Picture();
    pictureLoaded_ = false;
}

void ImageViewItem::paint(HDC dc)
{
    if (!pictureLoaded_) {
        picture_ = pictures_.load(picturePath());
        pictureLoaded_ = true;
    }
    const RECT area = rect();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    picture_.draw(dc, area.left, area.top);
    RestoreDC(dc, saved);
}

} // namespace forms::win32
