/*
 * Ties a windowless image to its form window. Redraws become invalidations of the window, each
 * showing is reported to the shared FramesAhead, and the view decodes its picture on demand or
 * drops it.
 */
#include "image_view.h"

#include "gdi.h"

namespace forms::win32 {

ImageViewItem::ImageViewItem(HWND window, const Pictures& pictures, FramesAhead& framesAhead,
                             const ControlDescription& description)
    : WindowlessImage(description)
    , window_(window)
    , pictures_(pictures)
    , framesAhead_(framesAhead)
{
}

void ImageViewItem::invalidate(const PixelRect& r)
{
    const RECT area{r.left, r.top, r.left + r.width, r.top + r.height};
    // FALSE leaves the background unerased, since the window's paint fills it.
    InvalidateRect(window_, &area, FALSE);
}

void ImageViewItem::wasShown()
{
    framesAhead_.shown(*this);
}

void ImageViewItem::hold(Holding holding)
{
    if (holding == holding_)
        return;
    // Any holding but Nothing loads the picture from its path again.
    picture_ = holding == Holding::Nothing ? Picture() : pictures_.load(picturePath());
    holding_ = holding;
}

void ImageViewItem::paint(HDC dc)
{
    // A frame that was not decoded ahead is decoded here, late.
    hold(Holding::ReadyToDraw);
    const RECT area = rect();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    picture_.draw(dc, area.left, area.top);
    RestoreDC(dc, saved);
}

} // namespace forms::win32
