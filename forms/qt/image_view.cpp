#include "image_view.h"

#include "form_window.h"
#include "pictures.h"
#include "x11_picture_area.h"

#include <QPainter>

namespace forms::qt {

ImageViewItem::ImageViewItem(FormWindow& window, const ControlDescription& description)
    : WindowlessImage(description)
    , window_(window)
{
}

void ImageViewItem::invalidate(const PixelRect& rect)
{
    window_.updatePictures(QRect(rect.left, rect.top, rect.width, rect.height));
}

void ImageViewItem::hold(Holding holding)
{
    if (holding != holding_)
        take(holding, holding == Holding::Nothing ? Prepared() : preparation(holding)());
}

void ImageViewItem::wasShown()
{
    window_.viewShown(*this);
}

// A picture held on the server has no pixels here to come back to, so it is
// prepared again from the stored picture.
std::function<ImageViewItem::Prepared()> ImageViewItem::preparation(Holding holding) const
{
    const bool onServer = holding == Holding::ReadyToDraw && serverArea_;
    return [held = picture_, path = picturePath(), holding, onServer] {
        QImage picture = held.isNull() ? loadPicture(path) : held;
        if (holding == Holding::Compact)
            return Prepared{compactPicture(std::move(picture)), nullptr};
        picture = readyToDraw(std::move(picture));
        if (onServer)
            return Prepared{QImage(), SharedPixels::copyOf(picture)};
        return Prepared{std::move(picture), nullptr};
    };
}

// A picture held on the server is known here by its size alone. One that
// was prepared here goes there, where the view draws on the server.
void ImageViewItem::take(Holding holding, Prepared prepared)
{
    if (holding == Holding::ReadyToDraw && serverArea_ && !prepared.onServer)
        prepared.onServer = SharedPixels::copyOf(prepared.picture);
    picture_ = QImage();
    if (serverPicture_)
        serverArea_->release(std::exchange(serverPicture_, 0));
    size_ = prepared.picture.size();
    opaque_ = !prepared.picture.hasAlphaChannel();
    if (prepared.onServer && serverArea_) {
        size_ = QSize(prepared.onServer->width(), prepared.onServer->height());
        opaque_ = true;
        serverPicture_ = serverArea_->hold(*prepared.onServer);
    } else if (holding != Holding::Nothing) {
        picture_ = std::move(prepared.picture);
    }
    holding_ = holding;
}

// A picture already held ready to draw goes to the server as it stands.
void ImageViewItem::setServerArea(X11PictureArea* area)
{
    serverArea_ = area;
    if (holding_ == Holding::ReadyToDraw)
        take(holding_, {picture_, nullptr});
}

bool ImageViewItem::coversItsRect() const
{
    return holding_ != Holding::Nothing && opaque_ && size_.width() >= pixelRect().width
           && size_.height() >= pixelRect().height;
}

void ImageViewItem::paint(QPainter& painter)
{
    hold(Holding::ReadyToDraw);
    if (!picture_.isNull())
        painter.drawImage(rect().topLeft(), picture_, QRect(QPoint(0, 0), rect().size()));
}

void ImageViewItem::drawOnServer(const QRegion& region)
{
    hold(Holding::ReadyToDraw);
    if (serverPicture_)
        serverArea_->copy(serverPicture_, rect().topLeft(), region & QRect(rect().topLeft(), size_));
}

} // namespace forms::qt
