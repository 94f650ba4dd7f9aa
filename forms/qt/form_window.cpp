#include "form_window.h"

#include "colours.h"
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

FormWindow::FormWindow(const FormDescription& description)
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

    // The window manager answers while the controls are being created.
    if (centre_)
        askFrameExtents(*this);
}

FormWindow::~FormWindow() = default;

ImageViewItem& FormWindow::addImage(const ControlDescription& description)
{
    ImageViewItem& image = *images_.emplace_back(std::make_unique<ImageViewItem>(*this, description));
    auto& array = arrays_[image.name()];
    array[image.index()] = &image;
    if (auto before = array.find(image.index() - 1); before != array.end())
        image.setPrevious(before->second);
    if (auto after = array.find(image.index() + 1); after != array.end())
        after->second->setPrevious(&image);
    return image;
}

// Views stack in stored order, each in front of those stored before it, so
// where frames of two steps stand together, the step of lower number is in
// front: step 1 before step 2, and so down to step 5.
void FormWindow::paintEvent(QPaintEvent* event)
{
    // Front to back: a view that its picture covers whole hides what lies
    // behind it, which is then not painted at all.
    QPainter painter(this);
    QRegion uncovered = event->region();
    for (const auto& image : images_ | std::views::reverse) {
        if (!image->isVisible() || !uncovered.intersects(image->rect()))
            continue;
        painter.setClipRegion(uncovered & image->rect());
        image->paint(painter);
        if (image->coversItsRect())
            uncovered -= image->rect();
    }
    painter.setClipRegion(uncovered);
    painter.fillRect(uncovered.boundingRect(), palette().color(QPalette::Window));

    // Once the frames on screen are painted, the next frame of each is
    // decoded, so that a tick only shows it, and frames that went off screen
    // give their pixels back.
    if (!decodeAheadPending_ && picturesToDecodeOrRelease()) {
        decodeAheadPending_ = true;
        QTimer::singleShot(0, this, &FormWindow::decodeAhead);
    }
}

// A view's picture is held decoded while the view is on screen, and ahead of
// need: the frame after one on screen, which a playing step shows next, ready
// to draw; and, in a sequence with nothing on screen, its frame 1, the first
// that a step shows when it starts, compact.
ImageViewItem::Holding FormWindow::wantedHolding(const ImageViewItem& image) const
{
    using enum ImageViewItem::Holding;
    if (image.isVisible() || (image.previous() && image.previous()->isVisible()))
        return ReadyToDraw;
    if (image.index() != 1)
        return Nothing;
    const auto& array = arrays_.at(image.name());
    const bool sequenceOnScreen = std::ranges::any_of(array, [](const auto& entry) { return entry.second->isVisible(); });
    return sequenceOnScreen ? Nothing : Compact;
}

bool FormWindow::picturesToDecodeOrRelease() const
{
    return std::ranges::any_of(images_, [this](const auto& image) { return wantedHolding(*image) != image->holding(); });
}

void FormWindow::decodeAhead()
{
    decodeAheadPending_ = false;
    for (const auto& image : images_)
        image->hold(wantedHolding(*image));
}

void FormWindow::decodeVisible()
{
    for (const auto& image : images_)
        if (image->isVisible())
            image->hold(ImageViewItem::Holding::ReadyToDraw);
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
