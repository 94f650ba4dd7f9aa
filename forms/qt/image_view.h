// An image view on Qt: a windowless control that the window paints itself,
// like the other views on the picture area.
#pragma once

#include "forms/windowless_image.h"

#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

namespace forms::qt {

class ImageViewItem final : public WindowlessImage {
public:
    ImageViewItem(QWidget& window, const ControlDescription& description);

    QRect rect() const
    {
        const PixelRect& r = pixelRect();
        return {r.left, r.top, r.width, r.height};
    }

    // The view of the preceding index in the same control array: while it is
    // on screen, this is the frame that a playing step shows next.
    const ImageViewItem* previous() const { return previous_; }
    void setPrevious(const ImageViewItem* previous) { previous_ = previous; }

    // The stored picture stays compressed in the program file; a view holds it
    // decoded only while it is on screen or about to be: ready to draw, or,
    // while it may wait long, compact.
    enum class Holding { Nothing, Compact, ReadyToDraw };
    Holding holding() const { return holding_; }
    bool holdsPicture() const { return holding_ != Holding::Nothing; }
    void hold(Holding holding);

    // Draws the picture 1:1, its top-left corner on the view's.
    void paint(QPainter& painter);
    // Whether the last paint covered the whole view with opaque pixels.
    bool coversItsRect() const;

protected:
    void invalidate(const PixelRect& rect) override;

private:
    QWidget& window_;
    QImage picture_;
    Holding holding_ = Holding::Nothing;
    const ImageViewItem* previous_ = nullptr;
};

} // namespace forms::qt
