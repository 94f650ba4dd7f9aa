#include "image_view.h"

#include "pictures.h"

#include <QPainter>
#include <QWidget>

namespace forms::qt {

ImageViewItem::ImageViewItem(QWidget& window, const ControlDescription& description)
    : WindowlessImage(description)
    , window_(window)
{
}

void ImageViewItem::invalidate(const PixelRect& rect)
{
    window_.update(rect.left, rect.top, rect.width, rect.height);
}

void ImageViewItem::hold(Holding holding)
{
    if (holding == holding_)
        return;
    if (holding == Holding::Nothing)
        picture_ = QImage();
    else if (picture_.isNull())
        picture_ = loadPicture(picturePath());
    if (holding == Holding::Compact)
        picture_ = compactPicture(std::move(picture_));
    if (holding == Holding::ReadyToDraw)
        picture_ = readyToDraw(std::move(picture_));
    holding_ = holding;
}

bool ImageViewItem::coversItsRect() const
{
    return !picture_.isNull() && !picture_.hasAlphaChannel() && picture_.width() >= pixelRect().width
           && picture_.height() >= pixelRect().height;
}

void ImageViewItem::paint(QPainter& painter)
{
    if (holding_ == Holding::Nothing)
        hold(Holding::ReadyToDraw);
    if (!picture_.isNull())
        painter.drawImage(rect().topLeft(), picture_, QRect(QPoint(0, 0), rect().size()));
}

} // namespace forms::qt
