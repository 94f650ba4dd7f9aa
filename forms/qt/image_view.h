// An image view on Qt: a windowless control that the window paints itself,
// like the other views on the picture area.
#pragma once

#include "shown_pictures.h"

#include "forms/frames_ahead.h"
#include "forms/windowless_image.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

class QPainter;

namespace forms::qt {

class FormWindow;
class SharedPixels;
class X11PictureArea;

// The picture last decoded of each control array of frames, kept so that a
// frame decoded next can tell where it differs from the frame before it,
// which a playing step shows just before it. Used from any thread.
class FrameHistory {
public:
    // A view's picture, just decoded, named by its path: where it differs
    // from the one that comes before it, where that was the last decoded of
    // the array.
    PictureLikeness note(std::string_view array, int index, std::string_view path, const QImage& decoded);

private:
    struct Last {
        int index = -1;
        std::string_view path;
        QImage picture;
    };
    std::mutex mutex_;
    std::map<std::string_view, Last> last_;
};

class ImageViewItem final : public WindowlessImage {
public:
    ImageViewItem(FormWindow& window, const ControlDescription& description);

    QRect rect() const
    {
        const PixelRect& r = pixelRect();
        return {r.left, r.top, r.width, r.height};
    }

    // Where the window draws its picture area on the X server, a picture
    // ready to draw is held there.
    using Holding = FramesAhead::Holding;
    Holding holding() const { return holding_; }
    bool holdsPicture() const { return holding_ != Holding::Nothing; }
    void hold(Holding holding);
    void setServerArea(X11PictureArea* area);

    // Bringing the picture to a holding in two parts: the preparation, work
    // that may run on another thread, and taking its result.
    struct Prepared {
        QImage picture;                         // to hold here
        std::shared_ptr<SharedPixels> onServer; // or to hold on the server
        PictureLikeness likeness;               // how it differs from the frame before it
    };
    std::function<Prepared()> preparation(Holding holding) const;
    void take(Holding holding, Prepared prepared);
    // The holding whose preparation is under way, or Nothing.
    Holding awaited() const { return awaited_; }
    void await(Holding holding) { awaited_ = holding; }

    // Draws the picture 1:1, its top-left corner on the view's, where it
    // meets a region.
    void paint(QPainter& painter);
    void drawOnServer(const QRegion& region);
    // Whether the last drawing covered the whole view with opaque pixels.
    bool coversItsRect() const;

protected:
    void invalidate(const PixelRect& rect) override;
    void wasShown() override;

private:
    FormWindow& window_;
    X11PictureArea* serverArea_ = nullptr;
    QImage picture_;
    std::uint32_t serverPicture_ = 0;
    QSize size_;
    bool opaque_ = false;
    Holding holding_ = Holding::Nothing;
    Holding awaited_ = Holding::Nothing;
};

} // namespace forms::qt
