/*
 * Converts a description's twips rectangle to window pixels once, then turns each real change of
 * visibility or position into invalidate calls for the subclass to repaint.
 */
#include "windowless_image.h"

namespace forms {

WindowlessImage::WindowlessImage(const ControlDescription& description)
    : name_(description.name)
    , index_(description.index)
    , picturePath_(description.picture.view())
    , rect_{toPixels(description.rect.left), toPixels(description.rect.top), toPixels(description.rect.width),
            toPixels(description.rect.height)}
    , visible_(description.visible)
{
}

void WindowlessImage::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    invalidate(rect_);
    if (visible)
        wasShown();
}

void WindowlessImage::setLeft(float twips)
{
    const int left = toPixels(twips);
    if (left == rect_.left)
        return;
    // Old and new rectangles are both invalidated so the vacated spot is cleared; a hidden view
    // needs neither.
    if (visible_)
        invalidate(rect_);
    rect_.left = left;
    if (visible_)
        invalidate(rect_);
}

} // namespace forms
