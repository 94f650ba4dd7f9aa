#include "image_view.h"

#include "gdi.h"

namespace forms::win32 {

ImageViewItem::ImageViewItem(HWND window, const Pictures& pictures, const ControlDescription& description)
    : window_(window)
    , pictures_(pictures)
    , name_(description.name)
    , index_(description.index)
    , picturePath_(description.picture.view())
    , rect_(toPixels(description.rect))
    , visible_(description.visible)
{
}

// A hidden view gives its decoded pixels back; shown again, it decodes its
// picture anew when it is painted, in a few milliseconds.
void ImageViewItem::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    invalidate();
    if (!visible) {
        picture_ = Picture();
        pictureLoaded_ = false;
    }
}

void ImageViewItem::setLeft(float twips)
{
    const int left = forms::toPixels(twips);
    if (left == rect_.left)
        return;
    if (visible_)
        invalidate();
    OffsetRect(&rect_, left - rect_.left, 0);
    if (visible_)
        invalidate();
}

void ImageViewItem::paint(HDC dc)
{
    if (!pictureLoaded_) {
        picture_ = pictures_.load(picturePath_);
        pictureLoaded_ = true;
    }
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect_.left, rect_.top, rect_.right, rect_.bottom);
    picture_.draw(dc, rect_.left, rect_.top);
    RestoreDC(dc, saved);
}

} // namespace forms::win32
