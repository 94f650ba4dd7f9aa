// The picture area of a window on an X11 display, drawn straight into a
// window of its own on the server from frames that the server holds as
// pixmaps. Showing the next frame is then a few copy requests that wait for
// no answer, where Qt's backing store first makes a round trip to the server
// before it repaints a region that it last sent through shared memory.
//
// A frame's pixels go to the server in shared memory, copied there on
// whatever thread prepares them; the window's thread only names the memory
// to the server, which copies it into a pixmap of its own and lets it go,
// all ahead of the tick that shows the frame. The area keeps track of which
// picture shows where, so that a frame drawn over the frame before it sends
// only the squares where the two differ.
#pragma once

#include "shown_pictures.h"

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QObject>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct xcb_connection_t;
class QImage;
class QWidget;

namespace forms::qt {

// Pixels of a 32-bit RGB picture in memory that the X server can map.
class SharedPixels {
public:
    // Made on any thread; null where the memory cannot be had.
    static std::shared_ptr<SharedPixels> copyOf(const QImage& picture);
    ~SharedPixels();
    SharedPixels(const SharedPixels&) = delete;
    SharedPixels& operator=(const SharedPixels&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The descriptor of the memory, which the server takes over.
    int release() { return std::exchange(descriptor_, -1); }

private:
    SharedPixels() = default;
    int descriptor_ = -1;
    int width_ = 0, height_ = 0;
};

// Whether the X server maps memory that this process hands it (not so for a
// display on another machine), asked ahead of need: the question goes out
// when this is made, and its answer is read when first wanted, by when it
// has long arrived.
class SharedMemoryQuestion {
public:
    SharedMemoryQuestion();
    ~SharedMemoryQuestion();
    SharedMemoryQuestion(const SharedMemoryQuestion&) = delete;
    SharedMemoryQuestion& operator=(const SharedMemoryQuestion&) = delete;

    bool answer();
    // Whether the answer, read or not, may be yes: not so where there is no
    // X11 display or the server lacks the extension.
    bool mayAnswerYes() const { return answer_.value_or(true); }

private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t segment_ = 0;
    unsigned int trial_ = 0, version_ = 0; // the questions' sequence numbers
    std::optional<bool> answer_;
};

class X11PictureArea final : public QObject, public QAbstractNativeEventFilter {
public:
    // Draws a region of the picture area, in the client area's coordinates,
    // with copy() and fill(); the area sends it all to the server at once.
    using DrawRegion = std::function<void(const QRegion&)>;

    // An area over a rectangle of a top-level window's client area, or null
    // where the window is not on an X11 display, the display's pixels are not
    // laid out as a 32-bit RGB picture's, or the server cannot map this
    // process's memory.
    static std::unique_ptr<X11PictureArea> create(QWidget& window, const QRect& rect, DrawRegion draw,
                                                  SharedMemoryQuestion& sharedMemory);
    ~X11PictureArea() override;

    QRect rect() const { return rect_; }
    // Grows the area to take in a rectangle of the client area.
    void include(const QRect& rect);

    // Marks a region for drawing; what is marked in one pass of the event
    // loop is drawn together on the next.
    void update(const QRegion& region);

    // A picture held on the server for drawing, and its release; the area
    // frees what is still held when it goes.
    std::uint32_t hold(SharedPixels& pixels, PictureLikeness likeness = {});
    void release(std::uint32_t picture);
    // The bytes of the pictures held on the server.
    std::size_t heldBytes() const;

    // For the drawing callback: a held picture whose top-left corner stands
    // at a point of the client area, drawn where it meets a region; and a
    // region filled with a colour.
    void copy(std::uint32_t picture, QPoint topLeft, const QRegion& region);
    void fill(const QRegion& region, const QColor& colour);
    // The pixels that copies have sent to the server so far.
    std::uint64_t pixelsCopied() const { return pixelsCopied_; }

    // Called after each drawing has been sent to the server.
    void setDrawn(std::function<void(const QRegion&)> drawn) { drawn_ = std::move(drawn); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11PictureArea(xcb_connection_t* connection, const QRect& rect, DrawRegion draw);
    void drawPending();

    xcb_connection_t* connection_;
    QRect rect_;
    DrawRegion draw_;
    std::function<void(const QRegion&)> drawn_;
    std::uint32_t window_ = 0;
    std::uint32_t copyContext_ = 0;
    std::uint32_t fillContext_ = 0;
    std::uint8_t depth_ = 0;
    struct Held {
        std::uint32_t pixmap;
        std::size_t bytes;
        PictureLikeness likeness;
    };
    std::vector<Held> pictures_;
    ShownPictures shown_; // what the server shows in the area
    std::uint64_t pixelsCopied_ = 0;
    QRegion pending_;
    bool drawPosted_ = false;
};

} // namespace forms::qt
