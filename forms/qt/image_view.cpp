#include "image_view.h"

#include "form_window.h"
#include "pictures.h"
#include "x11_picture_area.h"

#include <QPainter>

namespace forms::qt {

// An array's picture is kept in greys, in the same memory from frame to
// frame: taken anew each time, among the larger pictures that come and go,
// it would leave the memory in pieces that are not given back.
PictureLikeness FrameHistory::note(std::string_view array, int index, std::string_view path, const QImage& decoded)
{
    std::lock_guard lock(mutex_);
    Last& last = last_[array];
    const bool follows = last.index == index - 1 && !last.path.empty();
    std::optional<QRegion> differences = replaceGreys(last.picture, decoded);
    const std::string_view before = std::exchange(last.path, last.picture.isNull() ? std::string_view() : path);
    last.index = index;
    if (!follows || !differences)
        return {path, {}, {}};
    return {path, before, std::move(*differences)};
}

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
// prepared again from the stored picture; it goes there with where it
// differs from the frame before it.
std::function<ImageViewItem::Prepared()> ImageViewItem::preparation(Holding holding) const
{
    const bool onServer = holding == Holding::ReadyToDraw && serverArea_;
    FrameHistory* history = onServer ? &window_.frameHistory() : nullptr;
    return [held = picture_, path = picturePath(), array = name(), index = index(), holding, history] {
        QImage picture = held.isNull() ? loadPicture(path) : held;
        if (holding == Holding::Compact)
            return Prepared{compactPicture(std::move(picture)), nullptr, {}};
        if (!history)
            return Prepared{readyToDraw(std::move(picture)), nullptr, {}};
        PictureLikeness likeness = history->note(array, index, path, picture);
        return Prepared{QImage(), SharedPixels::copyOf(readyToDraw(std::move(picture))), std::move(likeness)};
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
        prepared.likeness.name = picturePath();
        serverPicture_ = serverArea_->hold(*prepared.onServer, std::move(prepared.likeness));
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
        take(holding_, {picture_, nullptr, {}});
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
