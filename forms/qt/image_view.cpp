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

void ImageViewItem::decodePicture()
{
    if (picture_.isNull())
        picture_ = loadPicture(picturePath_);
}

bool ImageViewItem::coversItsRect() const
{
    return !picture_.isNull() && !picture_.hasAlphaChannel() && picture_.width() >= rect_.width()
           && picture_.height() >= rect_.height();
}

void ImageViewItem::paint(QPainter& painter)
{
    decodePicture();
    if (!picture_.isNull())
        painter.drawImage(rect_.topLeft(), picture_, QRect(QPoint(0, 0), rect_.size()));
}

} // namespace forms::qt
