#include "form_window.h"

#include "colours.h"
#include "units.h"
#include "x11_window_state.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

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

    const QSize client(toPixels(description.clientWidth), toPixels(description.clientHeight));
    if (description.borderStyle == BorderStyle::Sizable)
        resize(client);
    else
        setFixedSize(client);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(description.backColour));
    setPalette(palette);
    setAutoFillBackground(true);
}

FormWindow::~FormWindow() = default;

ImageViewItem& FormWindow::addImage(const ControlDescription& description)
{
    return *images_.emplace_back(std::make_unique<ImageViewItem>(*this, description));
}

// Views stack in stored order, each in front of those stored before it, so
// where frames of two steps stand together, the step of lower number is in
// front: step 1 before step 2, and so down to step 5.
void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const auto& image : images_)
        if (image->isVisible() && event->region().intersects(image->rect()))
            image->paint(painter);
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
        centreOnScreen(frameExtentsBeforeMapping(*this).value_or(QMargins()));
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
