// The window of a form: a fixed top-level widget that paints its windowless
// image views itself and holds the buttons as child widgets. On an X11
// display the views are drawn on the server, in a picture area of their own.
#pragma once

#include "image_view.h"
#include "picture_decoder.h"
#include "x11_picture_area.h"

#include "forms/description.h"
#include "forms/frames_ahead.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace forms::qt {

class FormWindow final : public QWidget {
    Q_OBJECT

public:
    // Where the pictures are to be drawn on the server, the window makes
    // ready for it while it is made.
    FormWindow(const FormDescription& description, bool picturesOnServer);
    ~FormWindow() override;

    ImageViewItem& addImage(const ControlDescription& description);
    const std::vector<std::unique_ptr<ImageViewItem>>& images() const { return images_; }

    // Where wanted and possible, gives the views a picture area of their own
    // on the server; then holds the pictures of the views on screen, decoding those
    // not decoded while the window was made. Called once the window has
    // asked to be mapped, while the window manager frames it.
    void createPictureArea();
    void decodeVisible();

    // The image view that shows at a point of the client area, or null.
    const ImageViewItem* imageAt(QPoint point) const;

    // Marks a rectangle of the views for repainting.
    void updatePictures(const QRect& rect);
    void viewShown(const ImageViewItem& image);
    // Whether the views are drawn on the X server, and where.
    bool drawsPicturesOnServer() const { return pictureArea_ != nullptr; }
    QRect serverPictureArea() const { return pictureArea_ ? pictureArea_->rect() : QRect(); }
    std::size_t serverPictureBytes() const { return pictureArea_ ? pictureArea_->heldBytes() : 0; }
    std::uint64_t serverPixelsCopied() const { return pictureArea_ ? pictureArea_->pixelsCopied() : 0; }

    bool showsInTaskbar() const { return showInTaskbar_; }
    FrameHistory& frameHistory() { return frameHistory_; }

Q_SIGNALS:
    // The views in a region have been drawn on the X server.
    void picturesDrawn(const QRegion& region);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen(const QMargins& frame);
    template <class Draw>
    QRegion drawViews(QRegion region, Draw draw);
    void drawOnServer(const QRegion& region);
    void decodeAheadLater();
    ImageViewItem::Holding wantedHolding(const ImageViewItem& image) const;
    static bool toBeBrought(const ImageViewItem& image, ImageViewItem::Holding wanted);
    bool picturesToDecodeOrRelease() const;
    void decodeAhead();

    std::vector<std::unique_ptr<ImageViewItem>> images_;
    FramesAhead framesAhead_;
    std::optional<SharedMemoryQuestion> sharedMemory_; // where the pictures are wanted on the server
    std::unique_ptr<X11PictureArea> pictureArea_;
    FrameHistory frameHistory_; // outlives the decoder, which uses it
    PictureDecoder decoder_{*this};
    // The pictures that show from the start, prepared ready to draw.
    struct OpeningPicture {
        std::string_view path;
        std::shared_future<ImageViewItem::Prepared> picture;
    };
    std::vector<OpeningPicture> opening_;
    bool decodeAheadPending_ = false;
    bool showInTaskbar_;
    bool centre_;
};

} // namespace forms::qt
