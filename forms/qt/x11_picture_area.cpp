#include "x11_picture_area.h"

#include "x11_connection.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace forms::qt {

namespace {

// The screen whose root the window stands on: the only one, or, on a display
// of several screens, the one the server names.
const xcb_screen_t* screenOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem == 1)
        return screens.data;
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(geometry);
    for (; screens.rem; xcb_screen_next(&screens))
        if (screens.data->root == root)
            return screens.data;
    return nullptr;
}

// Whether the screen's own pixels are laid out as a 32-bit RGB QImage's are
// in this process's memory: true colour, 8 bits a channel in the low three
// bytes of a 32-bit pixel, rows padded to 32 bits, in the host's byte order.
bool takesImagesAsTheyStand(xcb_connection_t* connection, const xcb_screen_t& screen)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const std::uint8_t hostOrder = std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                              : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != hostOrder || screen.root_depth != 24)
        return false;
    bool format = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == screen.root_depth)
            format = formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths))
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == screen.root_visual)
                return format && visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                       && visuals.data->red_mask == 0xff0000 && visuals.data->green_mask == 0xff00
                       && visuals.data->blue_mask == 0xff;
    return false;
}

std::vector<xcb_rectangle_t> rectangles(const QRegion& region, QPoint origin)
{
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : region)
        rects.push_back({std::int16_t(r.x() - origin.x()), std::int16_t(r.y() - origin.y()), std::uint16_t(r.width()),
                         std::uint16_t(r.height())});
    return rects;
}

} // namespace

// The memory lives on while the server holds it; this process keeps no
// mapping of its own.
std::shared_ptr<SharedPixels> SharedPixels::copyOf(const QImage& picture)
{
    if (picture.isNull() || picture.format() != QImage::Format_RGB32)
        return nullptr;
    std::shared_ptr<SharedPixels> pixels(new SharedPixels);
    pixels->width_ = picture.width();
    pixels->height_ = picture.height();
    const auto rowBytes = std::size_t(picture.width()) * 4;
    const std::size_t bytes = rowBytes * std::size_t(picture.height());
    pixels->descriptor_ = memfd_create("frame", MFD_CLOEXEC);
    if (pixels->descriptor_ < 0 || ftruncate(pixels->descriptor_, off_t(bytes)) != 0)
        return nullptr;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, pixels->descriptor_, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    for (int row = 0; row < picture.height(); ++row)
        std::memcpy(static_cast<char*>(memory) + rowBytes * std::size_t(row), picture.constScanLine(row), rowBytes);
    munmap(memory, bytes);
    return pixels;
}

SharedPixels::~SharedPixels()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

// Asked with a trial page, in one round trip with the question of what the
// server can do. The question goes after the trial, so that its answer comes
// after any error the trial met.
SharedMemoryQuestion::SharedMemoryQuestion()
    : connection_(x11Connection())
{
    const xcb_query_extension_reply_t* extension =
        connection_ ? xcb_get_extension_data(connection_, &xcb_shm_id) : nullptr;
    QImage page(1, 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    const std::shared_ptr<SharedPixels> trial =
        extension && extension->present ? SharedPixels::copyOf(page) : nullptr;
    if (!trial) {
        answer_ = false;
        return;
    }
    segment_ = xcb_generate_id(connection_);
    trial_ = xcb_shm_attach_fd_checked(connection_, segment_, trial->release(), 1).sequence;
    version_ = xcb_shm_query_version(connection_).sequence;
    xcb_flush(connection_);
}

// An answer never asked for is still read, so that the trial page is let go.
SharedMemoryQuestion::~SharedMemoryQuestion()
{
    answer();
}

bool SharedMemoryQuestion::answer()
{
    if (answer_)
        return *answer_;
    xcb_shm_query_version_reply_t* reply = xcb_shm_query_version_reply(connection_, {version_}, nullptr);
    const bool descriptors = reply && (reply->major_version > 1 || reply->minor_version >= 2);
    std::free(reply);
    xcb_generic_error_t* error = xcb_request_check(connection_, {trial_});
    const bool mapped = error == nullptr;
    std::free(error);
    if (mapped) {
        xcb_shm_detach(connection_, segment_);
        xcb_flush(connection_);
    }
    answer_ = descriptors && mapped;
    return *answer_;
}

X11PictureArea::X11PictureArea(xcb_connection_t* connection, const QRect& rect, DrawRegion draw)
    : connection_(connection)
    , rect_(rect)
    , draw_(std::move(draw))
{
}

std::unique_ptr<X11PictureArea> X11PictureArea::create(QWidget& window, const QRect& rect, DrawRegion draw,
                                                       SharedMemoryQuestion& sharedMemory)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || rect.isEmpty())
        return nullptr;
    const auto parent = static_cast<xcb_window_t>(window.winId());
    const xcb_screen_t* screen = screenOf(connection, parent);
    if (!screen || !takesImagesAsTheyStand(connection, *screen) || !sharedMemory.answer())
        return nullptr;

    std::unique_ptr<X11PictureArea> area(new X11PictureArea(connection, rect, std::move(draw)));
    area->depth_ = screen->root_depth;
    area->window_ = xcb_generate_id(connection);
    // No background: the server clears nothing before the area draws what
    // it shows. Pointer events pass through to the window beneath.
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, XCB_EVENT_MASK_EXPOSURE, screen->default_colormap};
    xcb_create_window(connection, screen->root_depth, area->window_, parent, std::int16_t(rect.x()),
                      std::int16_t(rect.y()), std::uint16_t(rect.width()), std::uint16_t(rect.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP, values);
    // Copies that meet no hidden source send no events back.
    const std::uint32_t noExposures[] = {0};
    area->copyContext_ = xcb_generate_id(connection);
    xcb_create_gc(connection, area->copyContext_, area->window_, XCB_GC_GRAPHICS_EXPOSURES, noExposures);
    area->fillContext_ = xcb_generate_id(connection);
    xcb_create_gc(connection, area->fillContext_, area->window_, XCB_GC_GRAPHICS_EXPOSURES, noExposures);
    xcb_map_window(connection, area->window_);
    xcb_flush(connection);
    QCoreApplication::instance()->installNativeEventFilter(area.get());
    return area;
}

// The area's window goes before the top-level window that holds it.
X11PictureArea::~X11PictureArea()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const Held& picture : pictures_)
        xcb_free_pixmap(connection_, picture.pixmap);
    xcb_free_gc(connection_, copyContext_);
    xcb_free_gc(connection_, fillContext_);
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

void X11PictureArea::include(const QRect& rect)
{
    if (rect_.contains(rect))
        return;
    rect_ |= rect;
    // The server forgets what a window showed when it changes its size.
    shown_.clear();
    const std::uint32_t geometry[] = {std::uint32_t(rect_.x()), std::uint32_t(rect_.y()), std::uint32_t(rect_.width()),
                                      std::uint32_t(rect_.height())};
    xcb_configure_window(connection_, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    update(rect_);
}

void X11PictureArea::update(const QRegion& region)
{
    pending_ += region & rect_;
    if (pending_.isEmpty() || drawPosted_)
        return;
    drawPosted_ = true;
    QMetaObject::invokeMethod(this, &X11PictureArea::drawPending, Qt::QueuedConnection);
}

void X11PictureArea::drawPending()
{
    drawPosted_ = false;
    const QRegion region = std::exchange(pending_, QRegion());
    if (region.isEmpty())
        return;
    draw_(region);
    xcb_flush(connection_);
    if (drawn_)
        drawn_(region);
}

std::uint32_t X11PictureArea::hold(SharedPixels& pixels, PictureLikeness likeness)
{
    const int descriptor = pixels.release();
    if (descriptor < 0)
        return 0;
    // The server carries out requests in order: the memory is copied before
    // it is let go.
    const auto width = std::uint16_t(pixels.width()), height = std::uint16_t(pixels.height());
    const std::uint32_t segment = xcb_generate_id(connection_);
    const Held held{xcb_generate_id(connection_), std::size_t(width) * height * 4, std::move(likeness)};
    xcb_shm_attach_fd(connection_, segment, descriptor, 1);
    xcb_create_pixmap(connection_, depth_, held.pixmap, window_, width, height);
    xcb_shm_put_image(connection_, held.pixmap, copyContext_, width, height, 0, 0, width, height, 0, 0, depth_,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
    xcb_shm_detach(connection_, segment);
    pictures_.push_back(held);
    return held.pixmap;
}

void X11PictureArea::release(std::uint32_t picture)
{
    if (auto held = std::ranges::find(pictures_, picture, &Held::pixmap); held != pictures_.end()) {
        xcb_free_pixmap(connection_, held->pixmap);
        pictures_.erase(held);
    }
}

std::size_t X11PictureArea::heldBytes() const
{
    std::size_t bytes = 0;
    for (const Held& picture : pictures_)
        bytes += picture.bytes;
    return bytes;
}

// Where the area shows the picture already, or a picture like it at the same
// place, only what differs is sent.
void X11PictureArea::copy(std::uint32_t picture, QPoint topLeft, const QRegion& region)
{
    static const PictureLikeness unnamed;
    const auto held = std::ranges::find(pictures_, picture, &Held::pixmap);
    const PictureLikeness& likeness = held != pictures_.end() ? held->likeness : unnamed;
    const QRegion drawn = region & rect_;
    for (const QRect& r : shown_.toDraw(likeness, topLeft, drawn)) {
        xcb_copy_area(connection_, picture, window_, copyContext_, std::int16_t(r.x() - topLeft.x()),
                      std::int16_t(r.y() - topLeft.y()), std::int16_t(r.x() - rect_.x()),
                      std::int16_t(r.y() - rect_.y()), std::uint16_t(r.width()), std::uint16_t(r.height()));
        pixelsCopied_ += std::uint64_t(r.width()) * std::uint64_t(r.height());
    }
    shown_.drawn(likeness, topLeft, drawn);
}

void X11PictureArea::fill(const QRegion& region, const QColor& colour)
{
    shown_.forget(region);
    const auto rects = rectangles(region & rect_, rect_.topLeft());
    if (rects.empty())
        return;
    const std::uint32_t pixel[] = {colour.rgb() & 0xffffffu};
    xcb_change_gc(connection_, fillContext_, XCB_GC_FOREGROUND, pixel);
    xcb_poly_fill_rectangle(connection_, window_, fillContext_, std::uint32_t(rects.size()), rects.data());
}

// What the server uncovers is drawn as soon as it has told all of it, ahead
// of the rest of the window's first paint.
bool X11PictureArea::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_EXPOSE)
        return false;
    const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
    if (expose->window != window_)
        return false;
    const QRect exposed = QRect(rect_.x() + expose->x, rect_.y() + expose->y, expose->width, expose->height) & rect_;
    shown_.forget(exposed);
    pending_ += exposed;
    if (expose->count == 0)
        drawPending();
    return true;
}

} // namespace forms::qt
