#include "image_view.h"

#include "pictures.h"
#include "units.h"

#include <QPainter>
#include <QWidget>

namespace forms::qt {

ImageViewItem::ImageViewItem(QWidget& window, const ControlDescription& description)
    : window_(window)
    , name_(description.name)
    , index_(description.index)
    , picturePath_(description.picture.view())
    , rect_(toPixels(description.rect))
    , visible_(description.visible)
{
}

void ImageViewItem::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    window_.update(rect_);
}

void ImageViewItem::setLeft(float twips)
{
    const int left = forms::toPixels(twips);
    if (left == rect_.left())
        return;
    if (visible_)
        window_.update(rect_);
    rect_.moveLeft(left);
    if (visible_)
        window_.update(rect_);
}

void ImageViewItem::hold(Holding holding)
{
    if (holding == holding_)
        return;
    if (holding == Holding::Nothing)
        picture_ = QImage();
    else if (picture_.isNull())
        picture_ = loadPicture(picturePath_);
    if (holding == Holding::Compact)
        picture_ = compactPicture(std::move(picture_));
    if (holding == Holding::ReadyToDraw)
        picture_ = readyToDraw(std::move(picture_));
    holding_ = holding;
}

bool ImageViewItem::coversItsRect() const
{
    return !picture_.isNull() && !picture_.hasAlphaChannel() && picture_.width() >= rect_.width()
           && picture_.height() >= rect_.height();
}

void ImageViewItem::paint(QPainter& painter)
{
    if (holding_ == Holding::Nothing)
        hold(Holding::ReadyToDraw);
    if (!picture_.isNull())
        painter.drawImage(rect_.topLeft(), picture_, QRect(QPoint(0, 0), rect_.size()));
}

} // namespace forms::qt
