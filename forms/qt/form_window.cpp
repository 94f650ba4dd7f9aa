#include "form_window.h"

#include "colours.h"
#include "pictures.h"
#include "units.h"
#include "x11_window_state.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <ranges>

namespace forms::qt {

namespace {

Qt::WindowFlags flagsFor(const FormDescription& description)
{
    Qt::WindowFlags flags = Qt::Window;
    if (description.borderStyle == BorderStyle::FixedDialog)
        flags = Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (description.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (description.controlBox && description.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (description.controlBox && description.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

FormWindow::FormWindow(const FormDescription& description, bool picturesOnServer)
    : QWidget(nullptr, flagsFor(description))
    , showInTaskbar_(description.showInTaskbar)
    , centre_(description.startUpPosition == StartUpPosition::CenterScreen)
{
    setObjectName(QString::fromLatin1(description.name.data(), qsizetype(description.name.size())));
    setWindowTitle(QString::fromStdU16String(decodeCp1250(description.caption.view())));
    setAttribute(Qt::WA_QuitOnClose);

    const QSize client(forms::toPixels(description.clientWidth), forms::toPixels(description.clientHeight));
    if (description.borderStyle == BorderStyle::Sizable)
        resize(client);
    else
        setFixedSize(client);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(description.backColour));
    setPalette(palette);
    // The window paints its background itself, where no view covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The window manager and the server answer while the controls are being
    // created.
    if (!showInTaskbar_)
        askWindowStates(*this);
    if (centre_)
        askFrameExtents(*this);
    if (picturesOnServer)
        sharedMemory_.emplace();

    // So are the pictures that show from the start decoded, on the
    // decoder's thread, and put where the server can take them.
    const bool toServer = sharedMemory_ && sharedMemory_->mayAnswerYes();
    for (const ControlDescription& control : description.controls) {
        if (control.kind != ControlKind::Image || !control.visible || control.picture.empty())
            continue;
        const std::string_view path = control.picture.view();
        opening_.push_back({path, decoder_.promise<ImageViewItem::Prepared>([path, toServer] {
                                QImage picture = readyToDraw(loadPicture(path));
                                auto onServer = toServer ? SharedPixels::copyOf(picture) : nullptr;
                                return ImageViewItem::Prepared{std::move(picture), std::move(onServer), {}};
                            })});
    }
}

FormWindow::~FormWindow()
{
    forgetQuestions(*this);
}

ImageViewItem& FormWindow::addImage(const ControlDescription& description)
{
    ImageViewItem& image = *images_.emplace_back(std::make_unique<ImageViewItem>(*this, description));
    framesAhead_.add(image);
    return image;
}

// Views stack in stored order, each in front of those stored before it, so
// where frames of two steps stand together, the step of lower number is in
// front: step 1 before step 2, and so down to step 5.
//
// Front to back: a view that its picture covers whole hides what lies behind
// it, which is then not drawn at all. Returns what no view covers.
template <class Draw>
QRegion FormWindow::drawViews(QRegion region, Draw draw)
{
    for (const auto& image : images_ | std::views::reverse) {
        if (!image->isVisible() || !region.intersects(image->rect()))
            continue;
        draw(*image, region & image->rect());
        if (image->coversItsRect())
            region -= image->rect();
    }
    return region;
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QRegion uncovered = event->region();
    if (pictureArea_)
        uncovered -= pictureArea_->rect();
    else
        uncovered = drawViews(uncovered, [&](ImageViewItem& image, const QRegion& part) {
            painter.setClipRegion(part);
            image.paint(painter);
        });
    painter.setClipRegion(uncovered);
    painter.fillRect(uncovered.boundingRect(), palette().color(QPalette::Window));
    decodeAheadLater();
}

void FormWindow::drawOnServer(const QRegion& region)
{
    const QRegion uncovered =
        drawViews(region, [](ImageViewItem& image, const QRegion& part) { image.drawOnServer(part); });
    pictureArea_->fill(uncovered, palette().color(QPalette::Window));
}

void FormWindow::updatePictures(const QRect& rect)
{
    if (pictureArea_) {
        pictureArea_->include(rect & this->rect());
        pictureArea_->update(rect);
    } else {
        update(rect);
    }
}

// Once the frames on screen are drawn, the next frame of each is decoded, so
// that a tick only shows it, and frames that went off screen give their
// pixels back.
void FormWindow::decodeAheadLater()
{
    if (!decodeAheadPending_ && picturesToDecodeOrRelease()) {
        decodeAheadPending_ = true;
        QTimer::singleShot(0, this, &FormWindow::decodeAhead);
    }
}

// The area takes in every view's place in the client area, as the views
// stand when the window is first shown; it is used only where it meets
// none of the window's other controls, which stand in front of the views,
// and where a pixel of the window is a pixel of the screen: a window that Qt
// scales is drawn by Qt alone.
void FormWindow::createPictureArea()
{
    if (pictureArea_ || !sharedMemory_ || devicePixelRatio() != 1.0)
        return;
    QRect area;
    for (const auto& image : images_)
        area |= image->rect() & rect();
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->geometry().intersects(area))
            return;
    pictureArea_ = X11PictureArea::create(
        *this, area, [this](const QRegion& region) { drawOnServer(region); }, *sharedMemory_);
    if (!pictureArea_)
        return;
    pictureArea_->setDrawn([this](const QRegion& region) {
        Q_EMIT picturesDrawn(region);
        decodeAheadLater();
    });
    for (const auto& image : images_)
        image->setServerArea(pictureArea_.get());
}

void FormWindow::viewShown(const ImageViewItem& image)
{
    framesAhead_.shown(image);
}

// A first frame waits compact where it is held here; on the X server a frame
// is held only ready to draw, so that what a tick sends is a copy request
// alone.
ImageViewItem::Holding FormWindow::wantedHolding(const ImageViewItem& image) const
{
    using enum ImageViewItem::Holding;
    return framesAhead_.wanted(image, pictureArea_ ? ReadyToDraw : Compact);
}

// Whether a view holds its picture otherwise than it is wanted, with no
// preparation of the wanted holding under way.
bool FormWindow::toBeBrought(const ImageViewItem& image, ImageViewItem::Holding wanted)
{
    return wanted != image.holding() && (wanted == ImageViewItem::Holding::Nothing || wanted != image.awaited());
}

bool FormWindow::picturesToDecodeOrRelease() const
{
    return std::ranges::any_of(images_, [this](const auto& image) { return toBeBrought(*image, wantedHolding(*image)); });
}

// Pictures are released at once and prepared on the decoder's thread; what
// is prepared is taken only if the view still wants it.
void FormWindow::decodeAhead()
{
    using enum ImageViewItem::Holding;
    decodeAheadPending_ = false;
    for (const auto& image : images_) {
        const ImageViewItem::Holding wanted = wantedHolding(*image);
        if (!toBeBrought(*image, wanted))
            continue;
        if (wanted == Nothing) {
            image->hold(Nothing);
            continue;
        }
        image->await(wanted);
        decoder_.prepare([this, view = image.get(), wanted, preparation = image->preparation(wanted)] {
            return [this, view, wanted, prepared = preparation()] {
                view->await(Nothing);
                if (wantedHolding(*view) == wanted && view->holding() != wanted)
                    view->take(wanted, prepared);
                decodeAheadLater();
            };
        });
    }
}

void FormWindow::decodeVisible()
{
    using enum ImageViewItem::Holding;
    for (const auto& image : images_) {
        if (!image->isVisible())
            continue;
        // Each opening picture goes to one view: its memory goes to the server
        // once.
        const auto opening = std::ranges::find(opening_, image->picturePath(), &OpeningPicture::path);
        if (opening != opening_.end()) {
            image->take(ReadyToDraw, opening->picture.get());
            opening_.erase(opening);
        } else {
            image->hold(ReadyToDraw);
        }
    }
    opening_.clear();
}

const ImageViewItem* FormWindow::imageAt(QPoint point) const
{
    for (const auto& image : images_ | std::views::reverse)
        if (image->isVisible() && image->rect().contains(point))
            return image.get();
    return nullptr;
}

void FormWindow::showEvent(QShowEvent* event)
{
    if (!showInTaskbar_)
        skipTaskbar(*this);
    if (centre_ && !event->spontaneous())
        centreOnScreen(frameExtents(*this).value_or(QMargins()));
    QWidget::showEvent(event);
}

// Centred by the outer edges of the frame that the window manager draws
// around the client area, where it tells their size before the window is
// mapped; elsewhere by the client area.
void FormWindow::centreOnScreen(const QMargins& frame)
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QSize outer = size().grownBy(frame);
    const QRect whole = screen->geometry();
    const QPoint outerTopLeft(whole.left() + (whole.width() - outer.width()) / 2,
                              whole.top() + (whole.height() - outer.height()) / 2);
    setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), size()));
}

} // namespace forms::qt
